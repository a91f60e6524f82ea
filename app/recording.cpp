// The recording's flushes and endings: whole lines to the file, one line on stderr when it stops early.
#include "app/recording.h"

#include <cstdio>
#include <cstdlib>

#include "script/output_line.h"

namespace {
// The recording exit() must finish: set while one is open. The toolkit's exit(1) on a lost
// display runs the handler from the event loop, never in the middle of a recorded event.
Recording* finishedAtExit = nullptr;

void finishOnExit()
{
    if (finishedAtExit)
        finishedAtExit->finish();
}
}

Recording::~Recording()
{
    if (finishedAtExit == this)
        finishedAtExit = nullptr;
}

bool Recording::open(const std::string& file, std::string& why)
{
    // The recorder's first lines (a recording of no event) go to the file at once.
    if (!file_.open(file, why, recorder_.take()))
        return false;
    done_ = false;
    return true;
}

void Recording::stopped(const std::string& why)
{
    done_ = true;
    std::fprintf(stderr, "pelmora: the recording to %s stopped: %s\n", escapeOutputField(file_.file()).c_str(), why.c_str());
}

void Recording::flush()
{
    if (done_)
        return;
    if (recorder_.full()) {
        std::string why;
        if (file_.finish(recorder_.take(), why))
            stopped("it is full (a replay script holds at most 1 MiB or a million ticks); what it holds is finished, "
                    "the game goes on unrecorded");
        else
            stopped(why);
        return;
    }
    std::string why;
    if (!file_.append(recorder_.take(), why))
        stopped(why);
}

void Recording::finish()
{
    if (done_)
        return;
    if (recorder_.full()) {
        flush();
        return;
    }
    std::string why;
    if (!file_.finish(recorder_.take(), why))
        stopped(why);
    done_ = true;
}

void Recording::finishAtExit()
{
    static const bool registered = std::atexit(finishOnExit) == 0;
    if (registered)
        finishedAtExit = this;
}
