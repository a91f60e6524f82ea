// The window's scale choice (height and width, PELMORA_SCALE) and the runtime folder fallback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/environment.h"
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
    const ScaleChoice choice = chooseScale(c.width, c.height, c.forced);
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

TEST(ScaleChoice, WarningShowsControlCharactersEscaped)
{
    const ScaleChoice choice = chooseScale(1920, 1080, "4\nrm -rf");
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
