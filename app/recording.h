// The program's recording: the recorder, its file, the flushes, one line when it stops, and a finish on every ending the program sees.
#pragma once

#include <string>

#include "app/recording_file.h"
#include "script/recorder.h"

class Recording {
public:
    // How often what was recorded reaches the file, so a kill -9 loses at most this much.
    static constexpr int FLUSH_MS = 1000;

    Recording() = default;
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording();

    // Opens FILE with the recording's first lines written at once (RecordingFile::open): a file
    // that takes nothing (a full disk, /dev/full) is refused now. False with the reason.
    bool open(const std::string& file, std::string& why);
    ReplayRecorder& recorder() { return recorder_; }
    // What was recorded since the last flush goes to the file. A full recorder (a replay script
    // holds 1 MiB or a million ticks) finishes the file here; either that or a failed write
    // prints one line, and nothing more is recorded.
    void flush();
    // The end: the rest written and FILE.partial renamed to FILE. Once; later calls do nothing.
    void finish();
    // From now on, also when the program ends by exit() without returning from main (the X
    // connection lost: the toolkit calls exit itself).
    void finishAtExit();

private:
    void stopped(const std::string& why);

    RecordingFile file_;
    ReplayRecorder recorder_;
    bool done_ = true; // nothing open, finished, or given up
};
