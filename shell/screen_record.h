// A screen of the shell: its entry and the record it owns once created, behind a type-erased pointer.
#pragma once

#include <string>
#include <vector>

#include "shell/screen_entry.h"

class ScreenRecord {
public:
    explicit ScreenRecord(const ScreenEntry& entry) : entry_(&entry) {}
    ~ScreenRecord();
    ScreenRecord(ScreenRecord&& other) noexcept : entry_(other.entry_), record_(other.record_)
    {
        other.record_ = nullptr;
    }
    ScreenRecord(const ScreenRecord&) = delete;
    ScreenRecord& operator=(const ScreenRecord&) = delete;
    ScreenRecord& operator=(ScreenRecord&&) = delete;

    const ScreenEntry& entry() const { return *entry_; }
    // Creates (and resets) the record unless there is one; false when memory ran out.
    bool create(Random& random);

    // The operations of the entry; each does nothing (or answers false / "") without a record.
    void reset(Random& random);
    void handleCommand(Command command, Random& random);
    void tick(Random& random);
    uint64_t quietTicks() const;
    void skipTicks(uint64_t n, Random& random);
    void paint(Painter& painter, Random& random) const;
    void focusLost(Random& random);
    bool isFinished() const;
    bool needsRepaint() const;
    void setNeedsRepaint(bool wanted);
    std::string invariantViolation() const;
    // Fills `sink` with what a click at picture pixel (x, y) stands for; false when the screen
    // takes no clicks or has no record yet.
    bool pointerCommands(int x, int y, bool secondary, CommandSink& sink) const;

    // The record's own bytes (none without a record), and whether they are still `bytes`.
    void copyBytes(std::vector<unsigned char>& bytes) const;
    bool hasBytes(const std::vector<unsigned char>& bytes) const;

    // The record as an R, or null when there is none yet or the screen's record is not an R.
    template <class R> const R* as() const
    {
        return entry_->recordType == &screenRecordType<R> ? static_cast<const R*>(record_) : nullptr;
    }
    template <class R> R* as()
    {
        return entry_->recordType == &screenRecordType<R> ? static_cast<R*>(record_) : nullptr;
    }

private:
    const ScreenEntry* entry_;
    void* record_ = nullptr;
};
