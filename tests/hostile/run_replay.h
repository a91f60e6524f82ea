// Runs pelmora-replay as a child process in a folder, with a time limit, measuring its memory.
#pragma once

#include <string>

struct ChildRun {
    bool finished = false;   // ended by itself within the time limit
    int exitStatus = -1;     // its exit status when it ended normally
    long maxResidentKiB = 0; // peak resident memory
    double seconds = 0;
    std::string out, err;    // what it wrote to standard output and error
};

// Starts `program args...` in `folder` with QT_QPA_PLATFORM=offscreen; kills it after `limitSeconds`.
ChildRun runInFolder(const std::string& program, const std::string& arg, const std::string& folder,
                     double limitSeconds);
