// The replay driver started over hostile and unusual gamebg.png entries: it must end quickly with a
// normal menu frame and bounded memory, one stderr line for a refused file and none for a good one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "hostile/hostile_files.h"
#include "hostile/run_replay.h"
#include "replay/replay_harness.h"

namespace fs = std::filesystem;

namespace {

// Applies to each run of the program, the baseline run included. A reader that blocks on the fifo
// or never reaches the end of /dev/zero shows up as a run that did not finish.
constexpr double TIME_LIMIT_SECONDS = 5.0;
// Above what the same run without a background needs; one decoded 20000 x 20000 picture is 1.5 GiB.
constexpr long EXTRA_MEMORY_LIMIT_KIB = 48 * 1024;

// Compared exactly, without tolerance, at frame coordinates x 0-239 and y 0-319.
struct PixelExpectation {
    int x, y;
    Rgb colour;
};

// A null `refusal` also selects what is checked: stderr must then be empty, otherwise it must hold
// exactly one line containing that text.
struct HostileCase {
    const char* name;
    // Called once per test in a fresh folder where the path does not exist yet; mkfifo,
    // create_directory and create_symlink would fail on an existing entry.
    std::function<void(const std::string& path)> make; // creates the gamebg.png entry
    const char* refusal; // part of the one stderr line, or nullptr when the picture is good
    // The menu is painted over the background, so only points outside its outer frame (x 12-227, y
    // 22-297) still show the background: (2, 2) and (237, 317) do.
    std::vector<PixelExpectation> pixels; // of the menu frame, outside the menu's drawing
};

// Lets GoogleTest print a failing parameter by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const HostileCase& c) { return os << c.name; }

// The written frame as a picture, read by Qt independently of the program's own decoder.
std::unique_ptr<Picture> pictureOf(const QImage& image)
{
    auto picture = std::make_unique<Picture>();
    // After this conversion pixel() gives opaque 32-bit values, whatever format the PNG was loaded
    // in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The bounds are Picture's, not the image's, so the caller must check the image's size first.
    for (int y = 0; y < Picture::height; ++y)
        for (int x = 0; x < Picture::width; ++x)
            picture->row(y)[x] = rgb.pixel(x, y);
    return picture;
}

// Returns void because ASSERT_TRUE needs that. A failure marks the test as failed but leaves only
// this function, not the test that called it.
void savePng(const QImage& image, const std::string& path)
{
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG")) << path;
}

// Left half one colour, right half another, as any format.
QImage twoHalves(QImage::Format format, QColor left, QColor right)
{
    // Painted in ARGB32 and converted last: setPixelColor cannot write colours into an indexed
    // image, and ARGB32 keeps the alpha that the transparent case needs.
    QImage image(240, 320, QImage::Format_ARGB32);
    image.fill(right);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 120; ++x)
            image.setPixelColor(x, y, left);
    return image.convertToFormat(format);
}

// Refused entries expect black at (2, 2). Where the file holds a red picture, a decoder that
// accepted it after all would leave red there.
const std::vector<HostileCase> hostileCases = {
    {"truncated_png",
     [](const std::string& p) { writeTruncatedPng(p, solidImage(240, 320, QImage::Format_RGB32, Qt::red), 90); },
     "cannot decode", {{2, 2, RGB_BLACK}}},
    {"random_bytes", [](const std::string& p) { writeRandomBytes(p, 4096); }, "not a PNG file", {{2, 2, RGB_BLACK}}},
    {"empty_file", [](const std::string& p) { writeRandomBytes(p, 0); }, "not a PNG file", {{2, 2, RGB_BLACK}}},
    // Pictures of other formats are refused, not decoded.
    {"jpeg", [](const std::string& p) {
         // The explicit format decides the content although the path ends in .png, so the refusal
         // has to come from the bytes and not from the name.
         ASSERT_TRUE(solidImage(240, 320, QImage::Format_RGB32, Qt::red).save(QString::fromStdString(p), "JPEG"));
     },
     "not a PNG file", {{2, 2, RGB_BLACK}}},
    {"bmp", [](const std::string& p) {
         ASSERT_TRUE(solidImage(240, 320, QImage::Format_RGB32, Qt::red).save(QString::fromStdString(p), "BMP"));
     },
     "not a PNG file", {{2, 2, RGB_BLACK}}},
    {"gif_header", [](const std::string& p) { writeBytes(p, std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)); },
     "not a PNG file", {{2, 2, RGB_BLACK}}},
    {"directory", [](const std::string& p) { fs::create_directory(p); }, "is a directory", {{2, 2, RGB_BLACK}}},
    {"fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file",
     {{2, 2, RGB_BLACK}}},
    {"symlink_to_dev_zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     "not a regular file", {{2, 2, RGB_BLACK}}},
    {"decompression_bomb", [](const std::string& p) { writeDecompressionBomb(p, 20000, 20000); },
     "20000 x 20000", {{2, 2, RGB_BLACK}}},
    // The largest pictures accepted, every row Paeth-filtered: decoded whole, only the top rows kept.
    {"largest_rgba16", [](const std::string& p) { writeZeroPng(p, 4096, 4096, 16, 6, false, 4); }, nullptr,
     {{2, 2, RGB_BLACK}, {237, 317, RGB_BLACK}}},
    {"largest_rgba16_interlaced", [](const std::string& p) { writeZeroPng(p, 4096, 4096, 16, 6, true, 4); },
     nullptr, {{2, 2, RGB_BLACK}, {237, 317, RGB_BLACK}}},
    // Image data that goes on for 15 GiB (a file of just under the 16 MiB limit) after the picture's one pixel: read no further than that.
    {"surplus_after_the_picture", [](const std::string& p) { writePngWithSurplus(p, 0x0000ff, false, 15 * 1024); },
     nullptr, {{0, 0, RGB_BLUE}, {1, 0, RGB_BLACK}, {0, 1, RGB_BLACK}}},
    {"surplus_after_the_interlaced_picture", [](const std::string& p) { writePngWithSurplus(p, 0x00ff00, true, 15 * 1024); },
     nullptr, {{0, 0, RGB_GREEN}, {1, 0, RGB_BLACK}, {0, 1, RGB_BLACK}}},
    {"one_pixel", [](const std::string& p) { savePng(solidImage(1, 1, QImage::Format_RGB32, Qt::blue), p); },
     nullptr, {{0, 0, RGB_BLUE}, {1, 0, RGB_BLACK}, {0, 1, RGB_BLACK}}},
    {"wide_and_low", [](const std::string& p) { savePng(solidImage(4000, 10, QImage::Format_RGB32, Qt::green), p); },
     nullptr, {{0, 0, RGB_GREEN}, {239, 9, RGB_GREEN}, {239, 10, RGB_BLACK}, {2, 300, RGB_BLACK}}},
    {"palette", [](const std::string& p) { savePng(twoHalves(QImage::Format_Indexed8, Qt::red, Qt::blue), p); },
     nullptr, {{2, 2, RGB_RED}, {237, 317, RGB_BLUE}}},
    {"greyscale",
     [](const std::string& p) { savePng(solidImage(240, 320, QImage::Format_Grayscale8, QColor(128, 128, 128)), p); },
     nullptr, {{2, 2, {128, 128, 128}}, {237, 317, {128, 128, 128}}}},
    {"greyscale_16_bit",
     [](const std::string& p) { savePng(solidImage(240, 320, QImage::Format_Grayscale16, Qt::white), p); },
     nullptr, {{2, 2, RGB_WHITE}, {237, 317, RGB_WHITE}}},
    {"colour_16_bit",
     [](const std::string& p) { savePng(twoHalves(QImage::Format_RGBA64, Qt::yellow, Qt::cyan), p); },
     nullptr, {{2, 2, RGB_YELLOW}, {237, 317, RGB_CYAN}}},
    {"alpha", [](const std::string& p) {
         // The right half is white with alpha 0 and must come out black: blended over black it
         // vanishes, while a decoder that dropped alpha would show white.
         savePng(twoHalves(QImage::Format_ARGB32, QColor(255, 0, 0, 255), QColor(255, 255, 255, 0)), p);
     },
     nullptr, {{2, 2, RGB_RED}, {237, 317, RGB_BLACK}}},
};

// Gives each case its own temporary folder, holding the replay script, the gamebg.png entry and
// the menu.png the run writes, so no case sees another's files.
class HostileBackground : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override
    {
        // A writable array, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/pelmora-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        writeScript(folder);
    }
    void TearDown() override
    {
        // The error_code overload does not throw, so failed cleanup cannot fail a test. remove_all
        // deletes a symlink itself and does not follow it to /dev/zero.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    static void writeScript(const std::string& dir)
    {
        FILE* f = std::fopen((dir + "/script.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        // The shot's relative name lands in the run's folder, where the test reads it back.
        std::fputs("tick 2\nshot menu.png\n", f);
        std::fclose(f);
    }
    static ChildRun replay(const std::string& dir)
    {
        return runInFolder(PELMORA_REPLAY_PROGRAM, "script.txt", dir, TIME_LIMIT_SECONDS);
    }
    // The peak memory of a run without any gamebg.png, measured once.
    static long baselineKiB()
    {
        // A static initialised by a lambda: the first case pays for the extra run and later ones
        // reuse its figure. It needs a folder of its own because the test's folder already holds a
        // gamebg.png by then.
        static long kib = [] {
            char pattern[] = "/tmp/pelmora-hostile-XXXXXX";
            const std::string dir = mkdtemp(pattern);
            writeScript(dir);
            const ChildRun run = replay(dir);
            std::error_code ignored;
            fs::remove_all(dir, ignored);
            return run.maxResidentKiB;
        }();
        return kib;
    }

    std::string folder;
};

TEST_P(HostileBackground, EndsSoonWithTheMenuFrameAndBoundedMemory)
{
    const HostileCase& c = GetParam();
    c.make(folder + "/gamebg.png");
    const long baseline = baselineKiB();
    // Without a real measurement the memory limit below would mean nothing.
    ASSERT_GT(baseline, 0);

    const ChildRun run = replay(folder);
    // Checked first, as exit status, peak memory and output describe a complete run only if the
    // program ended by itself.
    ASSERT_TRUE(run.finished) << "still running after " << TIME_LIMIT_SECONDS << " s; stderr: " << run.err;
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // The 48 MiB allowance also catches an accepted picture kept whole: 4096 x 4096 pixels of 8
    // bytes are 128 MiB.
    EXPECT_LE(run.maxResidentKiB, baseline + EXTRA_MEMORY_LIMIT_KIB) << "baseline " << baseline << " KiB";

    if (c.refusal) {
        ASSERT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(run.err.rfind("pelmora: gamebg.png: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        // With just one newline in the output, including it here means that the phrase ends the
        // line.
        EXPECT_NE(run.err.find("using a black background\n"), std::string::npos) << run.err;
    } else {
        EXPECT_EQ(run.err, "");
    }

    const QImage written(QString::fromStdString(folder + "/menu.png"));
    ASSERT_FALSE(written.isNull()) << "no menu frame";
    // Must come before pictureOf, which reads 240 x 320 pixels unchecked.
    ASSERT_EQ(written.size(), QSize(240, 320));
    const std::unique_ptr<Picture> shown = pictureOf(written);
    const Picture& frame = *shown;
    // The two white frames lie 2 pixels apart on every side (12 + 2 = 14, 216 - 4 = 212). The
    // green outline covers x 25-74 and y 35-84, around the highlighted first entry.
    EXPECT_TRUE(outlineIs(frame, 14, 24, 212, 272, RGB_WHITE));
    EXPECT_TRUE(outlineIs(frame, 12, 22, 216, 276, RGB_WHITE));
    EXPECT_TRUE(outlineIs(frame, 25, 35, 50, 50, RGB_GREEN));
    // These points also pin down placement: the 4000 x 10 picture is green at (239, 9) and black
    // at (239, 10), so it sits unscaled at the top left, cut off at the right edge.
    for (const PixelExpectation& p : c.pixels)
        EXPECT_EQ(pixelAt(frame, p.x, p.y), p.colour) << "pixel " << p.x << "," << p.y;
}

// The case name becomes the test name's suffix, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Backgrounds, HostileBackground, ::testing::ValuesIn(hostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
