// The PNG writer: what it writes reads back as the same picture; a write that cannot finish fails
// with the file and the reason, leaves no temporary and keeps the picture that was there.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "imageio/png_decode.h"
#include "imageio/png_write.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Picture> patternPicture()
{
    auto p = std::make_unique<Picture>();
    for (int y = 0; y < Picture::height; ++y)
        for (int x = 0; x < Picture::width; ++x)
            p->row(y)[x] = 0xff000000u | uint32_t(x) << 16 | uint32_t(y & 0xff) << 8 | uint32_t((x * y) & 0xff);
    return p;
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PngWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pelmora-pngwrite-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The names in the folder, so a test can see that no temporary was left behind.
    std::set<std::string> names() const
    {
        std::set<std::string> out;
        DIR* d = opendir(folder.c_str());
        while (dirent* e = d ? readdir(d) : nullptr)
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                out.insert(e->d_name);
        if (d)
            closedir(d);
        return out;
    }
    std::string folder;
};

TEST_F(PngWrite, WrittenPictureReadsBackPixelForPixel)
{
    const auto picture = patternPicture();
    const std::string path = folder + "/f.png";
    std::string error;
    ASSERT_TRUE(writePng(path, *picture, error)) << error;
    EXPECT_EQ(names(), std::set<std::string>{"f.png"});

    const std::string bytes = slurp(path);
    auto back = std::make_unique<Picture>();
    std::string reason;
    ASSERT_TRUE(decodePngBackground(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), *back, reason))
        << reason;
    EXPECT_EQ(std::memcmp(back->pixels, picture->pixels, sizeof picture->pixels), 0);
    // An 8-bit RGB file, which any reader takes.
    const QImage qt(QString::fromStdString(path));
    ASSERT_EQ(qt.size(), QSize(240, 320));
    EXPECT_FALSE(qt.hasAlphaChannel());
    EXPECT_EQ(qt.pixel(239, 319), picture->at(239, 319));
    // Written again over itself: still one file, the new picture.
    picture->row(0)[0] = 0xff123456u;
    ASSERT_TRUE(writePng(path, *picture, error)) << error;
    EXPECT_EQ(QImage(QString::fromStdString(path)).pixel(0, 0), 0xff123456u);
    EXPECT_EQ(names(), std::set<std::string>{"f.png"});
}

// The quick setting for tests' shots gives the same pixels, in a file any reader takes.
TEST_F(PngWrite, BothSpeedsReadBackPixelForPixel)
{
    const auto picture = patternPicture();
    std::string error;
    std::size_t sizes[2] = {};
    for (const PngSpeed speed : {PngSpeed::Compact, PngSpeed::Fast}) {
        const std::string path = folder + (speed == PngSpeed::Fast ? "/fast.png" : "/compact.png");
        ASSERT_TRUE(writePng(path, *picture, error, speed)) << error;
        const std::string bytes = slurp(path);
        sizes[speed == PngSpeed::Fast] = bytes.size();
        auto back = std::make_unique<Picture>();
        std::string reason;
        ASSERT_TRUE(decodePngBackground(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), *back, reason))
            << reason;
        EXPECT_EQ(std::memcmp(back->pixels, picture->pixels, sizeof picture->pixels), 0) << path;
        const QImage qt(QString::fromStdString(path));
        ASSERT_EQ(qt.size(), QSize(240, 320)) << path;
        EXPECT_EQ(qt.pixel(17, 301), picture->at(17, 301)) << path;
    }
    // Files that are kept are the smaller ones.
    EXPECT_LT(sizes[0], sizes[1]);
}

struct RefusedName {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
};

TEST_F(PngWrite, NamesThatCannotTakeAPictureFailWithFileAndReason)
{
    const RefusedName cases[] = {
        {"full.png", [](const std::string& p) { fs::create_symlink("/dev/full", p); }, "No space left on device"},
        {"dir.png", [](const std::string& p) { fs::create_directory(p); }, "Is a directory"},
        // A FIFO nobody reads: refused at once instead of waiting for a reader.
        {"fifo.png", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "No such device or address"},
        {"missing/f.png", [](const std::string&) {}, "No such file or directory"},
    };
    const auto picture = patternPicture();
    for (const RefusedName& c : cases) {
        const std::string path = folder + "/" + c.name;
        c.make(path);
        const std::set<std::string> before = names();
        std::string error;
        EXPECT_FALSE(writePng(path, *picture, error)) << c.name;
        EXPECT_EQ(error, "cannot write " + path + ": " + c.reason);
        EXPECT_EQ(names(), before) << c.name << ": a temporary was left behind";
    }
}

TEST_F(PngWrite, AWriteCutShortKeepsThePictureThatWasThere)
{
    const std::string path = folder + "/f.png";
    const auto picture = patternPicture();
    std::string error;
    auto black = std::make_unique<Picture>();
    fillBlack(*black);
    ASSERT_TRUE(writePng(path, *black, error)) << error;
    const std::string good = slurp(path);

    // A file size limit stands in for a full disk: the write fails part way (EFBIG).
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = writePng(path, *picture, error);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "cannot write " + path + ": File too large");
    EXPECT_EQ(slurp(path), good);
    EXPECT_EQ(names(), std::set<std::string>{"f.png"});
}

TEST_F(PngWrite, NameIsUsedAsExactlyTheBytesGiven)
{
    const std::string name = "shot-\xff\xfe-\xc3.png"; // not UTF-8
    std::string error;
    ASSERT_TRUE(writePng(folder + "/" + name, *patternPicture(), error)) << error;
    EXPECT_EQ(names(), std::set<std::string>{name});
}

} // namespace
