// Color screen drawing: the full-screen fill, the white light and the speed messages.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "unit/test_random.h"
#include "common/recording_painter.h"
#include "games/color/color.h"

using namespace color;

namespace {

ColorScreen screenAt(int32_t speed, int32_t messageCountdown, Rgb colour)
{
    ColorScreen s{};
    reset(s);
    s.speed = speed;
    s.messageCountdown = messageCountdown;
    s.color = colour;
    return s;
}

constexpr Rgb someColour{12, 200, 77};

struct MessageCase {
    int32_t speed;
    const char* text;
    Rgb fill;
    Rgb textPen;
};

class ColorPaintMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ColorPaintMessage, FillsWholePictureThenDrawsMessageInItsBox)
{
    const MessageCase c = GetParam();
    ColorScreen s = screenAt(c.speed, 15, someColour);
    RecordingPainter p;
    paint(s, p);

    const auto fills = p.of(PaintOp::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].x, 0);
    EXPECT_EQ(fills[0].y, 0);
    EXPECT_EQ(fills[0].w, 240);
    EXPECT_EQ(fills[0].h, 320);
    EXPECT_EQ(fills[0].colour, c.fill);

    const auto texts = p.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(texts[0].x, 65);
    EXPECT_EQ(texts[0].y, 120);
    EXPECT_EQ(texts[0].w, 110);
    EXPECT_EQ(texts[0].h, 22);
    EXPECT_EQ(texts[0].colour, c.textPen);
    EXPECT_TRUE(p.of(PaintOp::Rect).empty());
    EXPECT_TRUE(p.of(PaintOp::Ellipse).empty());
}

// Seconds per colour are speed / 10; the slowest speed is a white light with a black message.
INSTANTIATE_TEST_SUITE_P(EverySpeed, ColorPaintMessage,
                         ::testing::Values(MessageCase{5, "Time: 0.5 S", someColour, RGB_WHITE},
                                           MessageCase{10, "Time: 1.0 S", someColour, RGB_WHITE},
                                           MessageCase{20, "Time: 2.0 S", someColour, RGB_WHITE},
                                           MessageCase{30, "Time: 3.0 S", someColour, RGB_WHITE},
                                           MessageCase{50, "Time: 5.0 S", someColour, RGB_WHITE},
                                           MessageCase{100, "White Screen", RGB_WHITE, RGB_BLACK}));

TEST(ColorPaint, WithoutMessageOnlyTheFillIsDrawn)
{
    for (int32_t speed : {5, 50, 100}) {
        ColorScreen s = screenAt(speed, 0, someColour);
        RecordingPainter p;
        paint(s, p);
        EXPECT_TRUE(p.texts().empty()) << speed;
        const auto fills = p.of(PaintOp::Fill);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].colour, speed == 100 ? RGB_WHITE : someColour) << speed;
    }
}

TEST(ColorPaint, FirstVisitIsPlainBlack)
{
    ColorScreen s{};
    reset(s);
    RecordingPainter p;
    paint(s, p);
    ASSERT_EQ(p.of(PaintOp::Fill).size(), 1u);
    EXPECT_EQ(p.of(PaintOp::Fill)[0].colour, RGB_BLACK);
    EXPECT_TRUE(p.texts().empty());
}

TEST(ColorPaint, PaintingTwiceDrawsTheSameAndUsesNoRandomNumbers)
{
    ColorScreen s = screenAt(20, 9, someColour);
    seedRandom(1);
    const int firstRandom = nextRandom();
    seedRandom(1);
    RecordingPainter a, b;
    paint(s, a);
    paint(s, b);
    EXPECT_EQ(a.texts(), b.texts());
    EXPECT_EQ(nextRandom(), firstRandom);
}

// Restores the numeric locale a test changed.
class NumericLocaleGuard {
public:
    NumericLocaleGuard() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

// The first installed locale that writes a comma as decimal point, or nullptr.
const char* selectCommaLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                             "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) == nullptr)
            continue;
        char probe[8];
        std::snprintf(probe, sizeof probe, "%3.1f", 0.5);
        if (std::string(probe) == "0,5")
            return name;
    }
    return nullptr;
}

TEST(ColorPaint, SpeedMessageKeepsThePointUnderACommaLocale)
{
    NumericLocaleGuard guard;
    const char* locale = selectCommaLocale();
    if (locale == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed (tried de_DE.UTF-8 and others); "
                        "generate one, e.g. localedef -i de_DE -f UTF-8 de_DE.UTF-8";
    for (const auto& [speed, text] : {std::pair{5, "Time: 0.5 S"}, std::pair{30, "Time: 3.0 S"}}) {
        ColorScreen s = screenAt(speed, 15, someColour);
        RecordingPainter p;
        paint(s, p);
        EXPECT_EQ(p.texts(), std::vector<std::string>{text}) << "under " << locale;
    }
}

}  // namespace
