// The child-process runner: fork, exec, poll with a deadline, wait4 for the peak memory.
#include "hostile/run_replay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Runs a program in a child process, its output going to two files in the folder, and measures its
// time and peak memory. The parent polls until the child ends or the limit passes, then reads and
// deletes the files. Both the limit and the duration come from one monotonic clock, which changes
// to the system time do not move.
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

ChildRun runInFolder(const std::string& program, const std::string& arg, const std::string& folder,
                     double limitSeconds)
{
    ChildRun run;
    const std::string outPath = folder + "/.stdout", errPath = folder + "/.stderr";
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        // Opened after the chdir, so `folder` must be absolute; a relative one would be looked up
        // inside itself.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), arg.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            run.finished = true;
            break;
        }
        if (now() - start > limitSeconds) {
            kill(pid, SIGKILL);
            // Waits for the killed child, which leaves no zombie and fills in its usage;
            // `finished` stays false.
            wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(10'000);
    }
    run.seconds = now() - start;
    // A child that died from a signal of its own counts as finished but also gets -1.
    run.exitStatus = run.finished && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxResidentKiB = usage.ru_maxrss;
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}
