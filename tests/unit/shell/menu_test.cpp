// Menu navigation, the level-control gesture, animation pacing and drawing.
#include <gtest/gtest.h>

#include "common/recording_painter.h"
#include "menu/layout.h"
#include "menu/menu.h"

namespace {

MainMenu freshMenu()
{
    MainMenu m{};
    reset(m);
    return m;
}

struct NavCase {
    int from;
    Command command;
    int to;
};

class MenuNavigation : public ::testing::TestWithParam<NavCase> {};

TEST_P(MenuNavigation, MovesHighlightAndAlwaysRequestsRepaint)
{
    const NavCase c = GetParam();
    MainMenu m = freshMenu();
    m.selectedEntry = c.from;
    m.needsRepaint = false;
    handleCommand(m, c.command);
    EXPECT_EQ(m.selectedEntry, c.to);
    EXPECT_TRUE(m.needsRepaint);
}

INSTANTIATE_TEST_SUITE_P(AllEntries, MenuNavigation,
                         ::testing::Values(NavCase{1, CMD_UP, 1}, NavCase{2, CMD_UP, 2}, NavCase{3, CMD_UP, 3},
                                           NavCase{4, CMD_UP, 1}, NavCase{5, CMD_UP, 2}, NavCase{1, CMD_DOWN, 4},
                                           NavCase{2, CMD_DOWN, 5}, NavCase{3, CMD_DOWN, MENU_ENTRY_COUNT >= 6 ? 6 : 3}, NavCase{4, CMD_DOWN, 4},
                                           NavCase{5, CMD_DOWN, 5}, NavCase{1, CMD_LEFT, MENU_ENTRY_COUNT},
                                           NavCase{2, CMD_LEFT, 1}, NavCase{3, CMD_LEFT, 2}, NavCase{5, CMD_LEFT, 4},
                                           NavCase{1, CMD_RIGHT, 2}, NavCase{4, CMD_RIGHT, 5},
                                           NavCase{MENU_ENTRY_COUNT, CMD_RIGHT, 1}));

TEST(Menu, UnusedCommandsChangeNothingAndRequestNoRepaint)
{
    for (Command c : {CMD_NONE, CMD_RESTART, CMD_BACK, CMD_LEVEL_UP, CMD_LEVEL_DOWN}) {
        MainMenu m = freshMenu();
        m.needsRepaint = false;
        handleCommand(m, c);
        EXPECT_FALSE(m.needsRepaint) << c;
        EXPECT_EQ(m.selectedEntry, 1);
        EXPECT_FALSE(m.launchRequest);
    }
}

TEST(Menu, SelectRequestsLaunchOfHighlightedEntry)
{
    MainMenu m = freshMenu();
    handleCommand(m, CMD_RIGHT);
    handleCommand(m, CMD_SELECT);
    EXPECT_TRUE(m.launchRequest);
    EXPECT_EQ(m.selectedEntry, 2);
}

TEST(MenuGesture, SixthNetRightFromEntryOneTurnsLevelControlOnOnce)
{
    MainMenu m = freshMenu();
    for (int i = 1; i <= MENU_UNLOCK_COUNT; ++i) {
        handleCommand(m, CMD_RIGHT);
        handleCommand(m, CMD_LEFT);
        EXPECT_FALSE(m.levelControlOn) << i;
    }
    handleCommand(m, CMD_RIGHT);
    EXPECT_TRUE(m.levelControlOn);
    EXPECT_EQ(m.messageCountdown, MENU_MESSAGE_TICKS);
    EXPECT_EQ(m.selectedEntry, 2);
    // Continuing shows no message again.
    handleCommand(m, CMD_LEFT);
    m.messageCountdown = 0;
    handleCommand(m, CMD_RIGHT);
    EXPECT_EQ(m.messageCountdown, 0);
}

TEST(MenuGesture, FullLoopsToTheRightCountNothing)
{
    MainMenu m = freshMenu();
    for (int loop = 0; loop < 20; ++loop)
        for (int i = 0; i < MENU_ENTRY_COUNT; ++i)
            handleCommand(m, CMD_RIGHT);
    EXPECT_EQ(m.rightPressCount, 0);
    EXPECT_FALSE(m.levelControlOn);
    // Left from entry 3 counts down, Left from entry 2 does not.
    handleCommand(m, CMD_RIGHT);
    handleCommand(m, CMD_RIGHT);
    handleCommand(m, CMD_LEFT);
    handleCommand(m, CMD_LEFT);
    EXPECT_EQ(m.rightPressCount, 0);
    EXPECT_EQ(m.selectedEntry, 1);
}

TEST(MenuTick, AnimatesEveryFifthTickAndEndsMessageAfterFifteen)
{
    MainMenu m = freshMenu();
    m.needsRepaint = false;
    for (int t = 1; t <= 4; ++t) {
        tick(m);
        EXPECT_FALSE(m.needsRepaint) << t;
    }
    tick(m);
    EXPECT_TRUE(m.needsRepaint);
    EXPECT_EQ(m.animationCounter, 1);

    m.messageCountdown = 15;
    m.tickCount = 1; // off the animation beat
    for (int t = 1; t <= 14; ++t)
        tick(m);
    EXPECT_EQ(m.messageCountdown, 1);
    m.needsRepaint = false;
    m.tickCount = 1;
    tick(m);
    EXPECT_EQ(m.messageCountdown, 0);
    EXPECT_TRUE(m.needsRepaint);
}

TEST(MenuPaint, GridIconsAndLabelsWithGreenHighlight)
{
    MainMenu m = freshMenu();
    m.selectedEntry = 2;
    RecordingPainter p;
    paint(m, p);
    const auto rects = p.of(PaintOp::Rect);
    ASSERT_GE(rects.size(), 7u);
    EXPECT_EQ(rects[0].x, 14);
    EXPECT_EQ(rects[1].w, 216);
    // Frames 3..7 in entry order; entry 2 green, the rest white.
    const int fx[5] = {25, 95, 165, 25, 95}, fy[5] = {35, 35, 35, 125, 125};
    for (int e = 0; e < 5; ++e) {
        EXPECT_EQ(rects[2 + e].x, fx[e]);
        EXPECT_EQ(rects[2 + e].y, fy[e]);
        EXPECT_EQ(rects[2 + e].w, 50);
        EXPECT_EQ(rects[2 + e].colour, e == 1 ? RGB_GREEN : RGB_WHITE);
    }
    std::vector<std::string> labels;
    for (const auto& t : p.of(PaintOp::Text))
        if (t.w == 70)
            labels.push_back(t.text + (t.colour == RGB_GREEN ? "*" : ""));
    // Every entry's label once, in the table's order (a game added later follows these five).
    ASSERT_EQ(int(labels.size()), MENU_ENTRY_COUNT);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 5),
              (std::vector<std::string>{"Block", "Snake*", "Color", "PBox", "Mine"}));
    // Snake icon lit: three light orange body squares and a red food.
    int orange = 0, red = 0;
    for (const auto& f : p.of(PaintOp::Fill)) {
        orange += f.colour == RGB_LIGHT_ORANGE;
        red += f.colour == RGB_RED;
    }
    EXPECT_EQ(orange, 3);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(int(p.texts().size()), MENU_ENTRY_COUNT + 2); // the labels and the two "%2d" ones of the Mine icon
}

TEST(MenuPaint, MessageHidesGridAndCreditCycles)
{
    MainMenu m = freshMenu();
    m.messageCountdown = 3;
    RecordingPainter p;
    paint(m, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"LevelControl On"}));
    EXPECT_EQ(p.of(PaintOp::Rect).size(), 2u);

    struct CreditCase {
        int counter;
        const char* text; // nullptr: nothing drawn
    };
    const std::string full = std::string("By ") + MENU_CREDIT_TEXT;
    const CreditCase cases[] = {{300, nullptr}, {301, "By"}, {302, "By"}, {303, full.c_str()}, {330, full.c_str()},
                                {331, nullptr}};
    for (const auto& c : cases) {
        MainMenu mm = freshMenu();
        mm.animationCounter = c.counter;
        RecordingPainter rp;
        paint(mm, rp);
        bool found = false;
        for (const auto& t : rp.of(PaintOp::Text))
            if (t.x == 120 && t.y == 298) {
                found = true;
                EXPECT_EQ(t.text, c.text ? c.text : "") << c.counter;
                EXPECT_EQ(t.colour, RGB_BLACK);
            }
        EXPECT_EQ(found, c.text != nullptr) << c.counter;
    }
}

TEST(MenuTick, AnimationWrapsPastTheCreditLineOnceNoMessageShows)
{
    MainMenu m = freshMenu();
    m.animationCounter = MENU_CREDIT_LAST_STEP;
    for (int t = 0; t < 5; ++t)
        tick(m);
    EXPECT_EQ(m.animationCounter, 0) << "the step past the credit line starts the animation again";
    tick(m);
    EXPECT_EQ(m.animationCounter, 0);

    // While the message hides the credit line the count goes on, and wraps as the message ends.
    m = freshMenu();
    m.animationCounter = MENU_CREDIT_LAST_STEP;
    m.messageCountdown = MENU_MESSAGE_TICKS;
    for (int t = 1; t < MENU_MESSAGE_TICKS; ++t)
        tick(m);
    EXPECT_EQ(m.animationCounter, MENU_CREDIT_LAST_STEP + 2);
    tick(m);
    EXPECT_EQ(m.messageCountdown, 0);
    EXPECT_EQ(m.animationCounter, 0);
    EXPECT_TRUE(m.needsRepaint);
}

} // namespace
