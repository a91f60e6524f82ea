// The owning screen record: creation, release and the entry's operations guarded by its presence.
#include "shell/screen_record.h"

ScreenRecord::~ScreenRecord()
{
    if (record_)
        entry_->destroy(record_);
}

bool ScreenRecord::create()
{
    if (!record_)
        record_ = entry_->create();
    return record_ != nullptr;
}

void ScreenRecord::reset()
{
    if (record_)
        entry_->reset(record_);
}

void ScreenRecord::handleCommand(Command command)
{
    if (record_)
        entry_->handleCommand(record_, command);
}

void ScreenRecord::tick()
{
    if (record_)
        entry_->tick(record_);
}

void ScreenRecord::paint(Painter& painter) const
{
    if (record_)
        entry_->paint(record_, painter);
}

void ScreenRecord::focusLost()
{
    if (record_)
        entry_->focusLost(record_);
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
    return true;
}
