// The recording's file: FILE.partial while it goes on, renamed at the end or kept (and named) when that fails;
// devices and FIFOs written in place; what cannot be written or replaced refused at start; whole lines
// under a size limit; the program's recording finished once, with one line when it is full.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/recording.h"
#include "app/recording_file.h"
#include "common/handset_keys.h"

namespace {

class RecordingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pelmora-recording-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool exists(const std::string& path)
    {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0;
    }
    std::string dir;
};

TEST_F(RecordingFileTest, WritesAVisiblePartialFileAndRenamesItAtTheEnd)
{
    const std::string file = dir + "/game.txt";
    RecordingFile rec;
    std::string why;
    ASSERT_TRUE(rec.open(file, why)) << why;
    EXPECT_EQ(rec.partialFile(), file + ".partial");
    ASSERT_TRUE(rec.append("tick\n", why)) << why;
    EXPECT_EQ(contents(file + ".partial"), "tick\n"); // what a kill -9 would leave
    ASSERT_TRUE(rec.finish("key Up\n", why)) << why;
    EXPECT_EQ(contents(file), "tick\nkey Up\n");
    EXPECT_FALSE(exists(file + ".partial"));
}

// The rename fails (a folder took the target's name): the game stays in the partial file, named.
TEST_F(RecordingFileTest, KeepsThePartialFileWhenTheRenameFails)
{
    const std::string file = dir + "/game.txt";
    RecordingFile rec;
    std::string why;
    ASSERT_TRUE(rec.open(file, why)) << why;
    ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
    std::ofstream(file + "/inside") << "x";
    EXPECT_FALSE(rec.finish("tick 5\n", why));
    EXPECT_NE(why.find("kept in " + file + ".partial"), std::string::npos) << why;
    EXPECT_EQ(contents(file + ".partial"), "tick 5\n");
}

TEST_F(RecordingFileTest, RefusesAtStartWhatCannotBeWrittenOrReplaced)
{
    ASSERT_EQ(::mkdir((dir + "/folder").c_str(), 0700), 0);
    std::ofstream(dir + "/old.txt.partial") << "an earlier game";
    const struct {
        std::string file;
        const char* said;
    } cases[] = {
        {dir + "/missing/x.txt", "No such file or directory"},
        {dir + "/folder", "Is a directory"},
        {dir + "/folder/", "not a file name"},
        {dir + "/old.txt", "old.txt.partial is there already"},
    };
    for (const auto& c : cases) {
        RecordingFile rec;
        std::string why;
        EXPECT_FALSE(rec.open(c.file, why)) << c.file;
        EXPECT_NE(why.find(c.said), std::string::npos) << c.file << ": " << why;
    }
    EXPECT_EQ(contents(dir + "/old.txt.partial"), "an earlier game");
}

// A partial file of no game (empty, or only a recording's first lines, as a kill before the first
// event leaves) is replaced; one with anything more is kept.
TEST_F(RecordingFileTest, ReplacesAPartialFileThatHoldsNoEvent)
{
    const std::string first = "# header\ndialogs hold\n";
    const struct {
        std::string left;
        bool replaced;
    } cases[] = {{"", true}, {"# head", true}, {first, true}, {first + "key Up\n", false}, {"tick\n", false}};
    for (const auto& c : cases) {
        const std::string file = dir + "/again.txt";
        std::ofstream(file + ".partial") << c.left;
        RecordingFile rec;
        std::string why;
        EXPECT_EQ(rec.open(file, why, first), c.replaced) << "'" << c.left << "': " << why;
        // Replaced, the new partial file starts with its own first lines; kept, it is as it was.
        EXPECT_EQ(contents(file + ".partial"), c.replaced ? first : c.left);
        std::remove((file + ".partial").c_str());
    }
}

// Under a file-size limit (or on a full disk) a write stops inside a line: the partial file is cut
// back to its last whole line, so what is kept still plays. In a child, with the limit set there.
TEST_F(RecordingFileTest, CutsAShortWriteBackToTheLastWholeLine)
{
    const std::string file = dir + "/limited.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit {100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(3);
        RecordingFile rec;
        std::string why;
        if (!rec.open(file, why) || !rec.append(std::string(60, '#') + "\n", why))
            ::_exit(4);
        const bool refused = !rec.append("key Right\nkey Left\nkey Up\nkey Down\nkey Return\n", why);
        ::_exit(refused && why.find("kept in " + file + ".partial") != std::string::npos ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(file + ".partial"), std::string(60, '#') + "\nkey Right\nkey Left\nkey Up\nkey Down\n");
}

// The program's recording: its first lines reach the file at once; a full recorder finishes the
// file under its name with one line, and nothing after that is written or said again.
TEST_F(RecordingFileTest, AFullRecorderFinishesTheFileWithOneLine)
{
    const std::string file = dir + "/long.txt";
    Recording recording;
    std::string why;
    ASSERT_TRUE(recording.open(file, why)) << why;
    EXPECT_EQ(contents(file + ".partial"), ReplayRecorder().script());
    recording.recorder().key(HandsetKey::Right);
    for (long i = 0; i <= 1000000; ++i)
        recording.recorder().tick();
    ASSERT_TRUE(recording.recorder().full());
    ::testing::internal::CaptureStderr();
    recording.flush();
    recording.recorder().key(HandsetKey::Left);
    recording.flush();
    recording.finish();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "pelmora: the recording to " + file + " stopped: it is full (a replay script holds at most 1 MiB or a million ticks); "
                    "what it holds is finished, the game goes on unrecorded\n");
    EXPECT_FALSE(exists(file + ".partial"));
    const std::string kept = contents(file);
    EXPECT_NE(kept.find("key Right\n"), std::string::npos);
    EXPECT_EQ(kept.find("key Left"), std::string::npos);
}

// A device that takes nothing is refused when the recording opens, with no partial file left.
TEST_F(RecordingFileTest, ADeviceThatTakesNothingIsRefusedAtOnce)
{
    Recording recording;
    std::string why;
    EXPECT_FALSE(recording.open("/dev/full", why));
    EXPECT_EQ(why, "No space left on device");
}

// Another user's file in a sticky folder (as /tmp) cannot be renamed over: refused at start, not
// after the game. Played as root for a second user (nobody) in a child process.
TEST_F(RecordingFileTest, RefusesAnotherUsersFileInAStickyFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    const std::string sticky = dir + "/sticky";
    ASSERT_EQ(::mkdir(sticky.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    std::ofstream(sticky + "/root.txt") << "root's";
    ASSERT_EQ(::chmod((sticky + "/root.txt").c_str(), 0666), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        RecordingFile rec;
        std::string why;
        const bool opened = rec.open(sticky + "/root.txt", why);
        ::_exit(opened ? 1 : why.find("another user") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: taken, 2: refused for another reason, 3: no second user";
    EXPECT_FALSE(exists(sticky + "/root.txt.partial"));
}

// A device and a FIFO are written where they are, never replaced by a plain file.
TEST_F(RecordingFileTest, WritesDevicesAndFifosInPlace)
{
    {
        RecordingFile rec;
        std::string why;
        ASSERT_TRUE(rec.open("/dev/null", why)) << why;
        ASSERT_TRUE(rec.finish("tick\n", why)) << why;
        struct stat st {};
        ASSERT_EQ(::stat("/dev/null", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_FALSE(exists("/dev/null.partial"));
    }
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        RecordingFile rec;
        std::string why;
        EXPECT_FALSE(rec.open(fifo, why)); // no reader: refused, not waited for
        EXPECT_EQ(why, "a FIFO with no reader");
    }
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    RecordingFile rec;
    std::string why;
    ASSERT_TRUE(rec.open(fifo, why)) << why;
    ASSERT_TRUE(rec.finish("key Up\n", why)) << why;
    char buffer[32] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "key Up\n");
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace
