// The owning screen record: creation, release and the entry's operations guarded by its presence.
#include "shell/screen_record.h"

#include <cstring>

// The calls here hand the owned record to its entry's functions, or do nothing or give a neutral
// answer until create has succeeded. The entry also frees the record, as only it knows the real
// type behind the pointer. A moved-from object holds null, so the record is freed once.
ScreenRecord::~ScreenRecord()
{
    if (record_)
        entry_->destroy(record_);
}

bool ScreenRecord::create(Random& random)
{
    // A second call keeps the present record and its progress and draws no random number. After a
    // failure the pointer stays null, so a later call tries again.
    if (!record_)
        record_ = entry_->create(random);
    return record_ != nullptr;
}

void ScreenRecord::reset(Random& random)
{
    if (record_)
        entry_->reset(record_, random);
}

void ScreenRecord::handleCommand(Command command, Random& random)
{
    if (record_)
        entry_->handleCommand(record_, command, random);
}

void ScreenRecord::tick(Random& random)
{
    if (record_)
        entry_->tick(record_, random);
}

uint64_t ScreenRecord::quietTicks() const
{
    return record_ ? entry_->quietTicks(record_) : 0;
}

// The limit on n is not checked here; the caller must take it from quietTicks() on the same state.
void ScreenRecord::skipTicks(uint64_t n, Random& random)
{
    if (record_)
        entry_->skipTicks(record_, n, random);
}

void ScreenRecord::paint(Painter& painter, Random& random) const
{
    if (record_)
        entry_->paint(record_, painter, random);
}

void ScreenRecord::focusLost(Random& random)
{
    if (record_)
        entry_->focusLost(record_, random);
}

bool ScreenRecord::isFinished() const
{
    return record_ && entry_->isFinished(record_);
}

bool ScreenRecord::needsRepaint() const
{
    return record_ && entry_->needsRepaint(record_);
}

void ScreenRecord::setNeedsRepaint(bool wanted)
{
    if (record_)
        entry_->setNeedsRepaint(record_, wanted);
}

std::string ScreenRecord::invariantViolation() const
{
    return record_ ? entry_->invariantViolation(record_) : std::string();
}

bool ScreenRecord::pointerCommands(int x, int y, bool secondary, CommandSink& sink) const
{
    if (!record_ || !entry_->pointerCommands)
        return false;
    entry_->pointerCommands(record_, x, y, secondary, sink);
    // True says that the screen was asked, even if it put nothing in the sink.
    return true;
}

void ScreenRecord::copyBytes(std::vector<unsigned char>& bytes) const
{
    const auto* begin = static_cast<const unsigned char*>(record_);
    if (record_)
        bytes.assign(begin, begin + entry_->recordSize);
    else
        bytes.clear();
}

bool ScreenRecord::hasBytes(const std::vector<unsigned char>& bytes) const
{
    if (!record_)
        return bytes.empty();
    // The size test comes first so that memcmp never reads past either buffer. Padding bytes are
    // compared as well.
    return bytes.size() == entry_->recordSize && std::memcmp(record_, bytes.data(), bytes.size()) == 0;
}
