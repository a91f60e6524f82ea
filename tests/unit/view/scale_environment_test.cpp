// The window's scale choice (height and width, PELMORA_SCALE) and the runtime folder fallback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/environment.h"
#include "desktop/view/scale.h"

namespace {

struct ScaleCase {
    int width, height;
    const char* forced;
    int scale;
    bool fullScreen;
    bool warns;
};

class ScaleChoiceTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleChoiceTest, FitsBothSidesAndReadsTheOverride)
{
    const ScaleCase& c = GetParam();
    const ScaleChoice choice = chooseScale(c.width, c.height, 1.0, c.forced);
    EXPECT_EQ(choice.scale, c.scale);
    EXPECT_EQ(choice.fullScreen, c.fullScreen);
    EXPECT_EQ(!choice.warning.empty(), c.warns) << choice.warning;
    EXPECT_EQ(choice.warning.find('\n'), std::string::npos) << "one line: " << choice.warning;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaleChoiceTest,
    ::testing::Values(ScaleCase{1920, 1080, nullptr, 2, false, false},  // 864 / 320
                      ScaleCase{1024, 768, nullptr, 1, false, false},
                      ScaleCase{3840, 2160, nullptr, 5, false, false},
                      ScaleCase{100, 5000, nullptr, 1, false, false},   // narrow and tall: the width decides
                      ScaleCase{800, 5000, nullptr, 2, false, false},   // 640 / 240
                      ScaleCase{240, 320, nullptr, 1, true, false},     // the handset itself
                      ScaleCase{1920, 1080, "3", 3, false, false},
                      ScaleCase{1920, 1080, " 3\n", 3, false, false},   // blanks at both ends
                      ScaleCase{1920, 1080, "3 ", 3, false, false},
                      ScaleCase{1920, 1080, "0", 2, false, true},
                      ScaleCase{1920, 1080, "17", 2, false, true},
                      ScaleCase{1920, 1080, "2x", 2, false, true},
                      ScaleCase{1920, 1080, "2\n3", 2, false, true},    // a line feed inside: warned, escaped
                      ScaleCase{1920, 1080, " ", 2, false, true}));

// QT_SCALE_FACTOR outside what the window can be sized for is refused with one line (and unset by
// the program), a sane one is left to the toolkit.
TEST(ScaleFactor, KeepsSaneFactorsAndNamesTheRest)
{
    for (const char* kept : {"1", "1.5", " 2 ", "0.1", "64", "1e1"})
        EXPECT_EQ(unusableScaleFactor(kept), "") << kept;
    EXPECT_EQ(unusableScaleFactor(nullptr), "");
    EXPECT_EQ(unusableScaleFactor(""), "");
    for (const char* refused : {"100", "1000", "-1", "0", "1e-9", "nan", "inf", "2x", " ", "1\n2"}) {
        const std::string said = unusableScaleFactor(refused);
        EXPECT_EQ(said.rfind("pelmora: QT_SCALE_FACTOR=", 0), 0u) << refused;
        EXPECT_NE(said.find("is not a scale factor from 0.1 to 64; it is ignored"), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
}

struct DeviceScaleCase {
    int width, height; // the screen's available room, logical pixels
    double ratio;      // device pixels per logical pixel
    const char* forced;
    int scale;                       // device pixels per picture pixel
    int windowWidth, windowHeight;   // logical
};

class DeviceScale : public ::testing::TestWithParam<DeviceScaleCase> {};

// The scale counts device pixels: the screen's room in device pixels decides it, and the window
// asks for just enough logical pixels to hold 240 k x 320 k device pixels.
TEST_P(DeviceScale, WholeDevicePixelsPerPicturePixel)
{
    const DeviceScaleCase& c = GetParam();
    const ScaleChoice choice = chooseScale(c.width, c.height, c.ratio, c.forced);
    EXPECT_EQ(choice.scale, c.scale) << c.ratio;
    EXPECT_EQ(choice.windowWidth, c.windowWidth) << c.ratio;
    EXPECT_EQ(choice.windowHeight, c.windowHeight) << c.ratio;
    EXPECT_FALSE(choice.fullScreen);
    // Never fewer device pixels than the picture needs, never a whole logical pixel more.
    const double ratio = c.ratio > 0 ? c.ratio : 1.0;
    EXPECT_GE(choice.windowWidth * ratio + 1e-9, 240.0 * choice.scale);
    EXPECT_LT((choice.windowWidth - 1) * ratio, 240.0 * choice.scale);
    EXPECT_GE(choice.windowHeight * ratio + 1e-9, 320.0 * choice.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, DeviceScale,
    ::testing::Values(DeviceScaleCase{1920, 1080, 1.0, nullptr, 2, 480, 640},
                      DeviceScaleCase{1536, 864, 1.25, nullptr, 2, 384, 512},   // 1920 x 1080 at 125%
                      DeviceScaleCase{1280, 720, 1.5, nullptr, 2, 320, 427},    // 150%: 640 device rows need 426.7
                      DeviceScaleCase{960, 540, 2.0, nullptr, 2, 240, 320},     // 200%
                      DeviceScaleCase{731, 411, 2.625, nullptr, 2, 183, 244},
                      DeviceScaleCase{2560, 1440, 1.5, nullptr, 5, 800, 1067},  // 3840 x 2160 at 150%
                      DeviceScaleCase{1280, 720, 1.5, "3", 3, 480, 640},        // PELMORA_SCALE names device pixels
                      DeviceScaleCase{960, 540, 2.0, "1", 1, 120, 160},
                      DeviceScaleCase{1920, 1080, 0.0, nullptr, 2, 480, 640},   // no sane ratio: 1
                      DeviceScaleCase{1920, 1080, -2.0, "3", 3, 720, 960}));

TEST(ScaleChoice, WarningShowsControlCharactersEscaped)
{
    const ScaleChoice choice = chooseScale(1920, 1080, 1.0, "4\nrm -rf");
    EXPECT_NE(choice.warning.find("PELMORA_SCALE=4\\nrm -rf "), std::string::npos) << choice.warning;
}

// ensureRuntimeDir with TMPDIR naming a missing folder falls back to /tmp, as without TMPDIR.
TEST(RuntimeDir, MissingTmpdirFallsBackToTmp)
{
    const std::string expected = "/tmp/pelmora-runtime-" + std::to_string(getuid());
    for (const char* tmpdir : {"/nonexistent/pelmora-test", static_cast<const char*>(nullptr)}) {
        unsetenv("XDG_RUNTIME_DIR");
        if (tmpdir)
            setenv("TMPDIR", tmpdir, 1);
        else
            unsetenv("TMPDIR");
        ensureRuntimeDir();
        const char* dir = std::getenv("XDG_RUNTIME_DIR");
        ASSERT_NE(dir, nullptr);
        EXPECT_EQ(std::string(dir), expected) << "TMPDIR=" << (tmpdir ? tmpdir : "(unset)");
        struct stat st {};
        EXPECT_EQ(::stat(dir, &st), 0);
    }
}

} // namespace
