// Golden frames of the menu and the shell's dialogs, through the replay driver.
#include <gtest/gtest.h>

#include "replay/replay_harness.h"

TEST(MenuFrames, FirstFrameShowsFramesGridAndIcons)
{
    const ReplayResult r = runReplay("shot menu.png\n");
    ASSERT_EQ(r.status, 0);
    const Picture& f = r.shots.at("menu.png");
    // The two white frames cover exactly their w x h pixels.
    EXPECT_TRUE(outlineIs(f, 14, 24, 212, 272, RGB_WHITE));
    EXPECT_TRUE(outlineIs(f, 12, 22, 216, 276, RGB_WHITE));
    EXPECT_EQ(pixelAt(f, 13, 23), RGB_BLACK);
    EXPECT_EQ(pixelAt(f, 14 + 212, 24), RGB_BLACK);
    // Entry 1 is highlighted green, the others white.
    EXPECT_TRUE(outlineIs(f, 25, 35, 50, 50, RGB_GREEN));
    for (auto [x, y] : {std::pair{95, 35}, {165, 35}, {25, 125}, {95, 125}})
        EXPECT_TRUE(outlineIs(f, x, y, 50, 50, RGB_WHITE)) << x << "," << y;
    // The lit Block icon: red, light orange, yellow, green squares with black outlines.
    EXPECT_EQ(pixelAt(f, 42, 52), RGB_RED);
    EXPECT_EQ(pixelAt(f, 57, 52), RGB_LIGHT_ORANGE);
    EXPECT_EQ(pixelAt(f, 42, 67), RGB_YELLOW);
    EXPECT_EQ(pixelAt(f, 57, 67), RGB_GREEN);
    EXPECT_TRUE(outlineIs(f, 35, 45, 15, 15, RGB_BLACK));
    // The Snake icon is white while not selected; its label white, Block's green.
    EXPECT_EQ(pixelAt(f, 106, 46), RGB_WHITE);
    EXPECT_GT(countColour(f, 28, 85, 70, 22, RGB_GREEN), 10);
    EXPECT_GT(countColour(f, 97, 85, 70, 22, RGB_WHITE), 10);
}

TEST(MenuFrames, HighlightMovesAtTheNextTickNotAtTheKey)
{
    const ReplayResult r = runReplay("key Right\nshot before.png\ntick\nshot after.png\n");
    const Picture& before = r.shots.at("before.png");
    const Picture& after = r.shots.at("after.png");
    EXPECT_TRUE(outlineIs(before, 25, 35, 50, 50, RGB_GREEN));
    EXPECT_TRUE(outlineIs(after, 95, 35, 50, 50, RGB_GREEN));
    EXPECT_TRUE(outlineIs(after, 25, 35, 50, 50, RGB_WHITE));
    EXPECT_EQ(pixelAt(after, 106, 46), RGB_LIGHT_ORANGE);
    EXPECT_EQ(pixelAt(after, 132, 72), RGB_RED);
}

TEST(MenuFrames, LevelControlGestureShowsMessageThenGrid)
{
    std::string script;
    for (int i = 0; i < 5; ++i)
        script += "key Right Left\n";
    script += "key Right\ntick\nshot message.png\ntick 15\nshot grid.png\n";
    const ReplayResult r = runReplay(script);
    const Picture& message = r.shots.at("message.png");
    EXPECT_GT(countColour(message, 60, 138, 140, 22, RGB_WHITE), 30);
    EXPECT_EQ(countColour(message, 25, 35, 190, 150, RGB_GREEN), 0);
    EXPECT_TRUE(outlineIs(r.shots.at("grid.png"), 95, 35, 50, 50, RGB_GREEN));
}

TEST(ShellFrames, DialogsPrintTitleTextAndResult)
{
    const ReplayResult r = runReplay("clock 09:05:07\nkey 0 NumberSign Asterisk\n");
    EXPECT_EQ(r.output,
              "dialog 当前时间: |  9时 5分 7秒 巳(蛇)\nresult=1\n"
              "dialog 关于 | Pelmora\\nby the Pelmora team\\nEmail: pelmora@example.org\\n2026年12月20日\\n"
              "https://pelmora.example.org\nresult=1\n"
              "dialog 帮助信息 | 摇杆及2,4,5,6,8控制上下左右确认/暂停\\n左软键:重新开始\\n右软键:主菜单\\n"
              "*:本帮助信息 0:查看时间 #:关于 挂机键:退出\nresult=1\n");
}

TEST(ShellFrames, PlaceholderOrGameShowsAfterLaunchAndMenuReturnsOnRightSoftKey)
{
    const ReplayResult r = runReplay("key Down Right Return\ntick\nshot game.png\nkey F11\nshot menu.png\n");
    // The right soft key repaints at once: the menu is back without a tick.
    EXPECT_TRUE(outlineIs(r.shots.at("menu.png"), 95, 125, 50, 50, RGB_GREEN));
    EXPECT_FALSE(outlineIs(r.shots.at("game.png"), 95, 125, 50, 50, RGB_GREEN));
}

TEST(ShellFrames, HangUpKeyEndsTheScriptWithQuit)
{
    const ReplayResult r = runReplay("key F2\nkey Asterisk\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "quit\n");
}

TEST(ShellFrames, BackgroundShowsThroughAndIsCroppedTopLeft)
{
    TestImage big(300, 400, Rgb{10, 20, 30});
    for (int y = 0; y < 400; ++y)
        for (int x = 240; x < 300; ++x)
            big.set(x, y, Rgb{200, 0, 0});
    const ReplayResult r = runReplay("shot a.png\n", big);
    const Picture& f = r.shots.at("a.png");
    EXPECT_EQ(pixelAt(f, 5, 5), (Rgb{10, 20, 30}));
    EXPECT_EQ(countColour(f, 0, 0, 240, 320, Rgb{200, 0, 0}), 0);

    const TestImage tiny(1, 1, Rgb{0, 0, 200});
    const ReplayResult small = runReplay("shot a.png\n", tiny);
    const Picture& t = small.shots.at("a.png");
    EXPECT_EQ(pixelAt(t, 0, 0), (Rgb{0, 0, 200}));
    EXPECT_EQ(pixelAt(t, 5, 5), RGB_BLACK);
    EXPECT_TRUE(outlineIs(t, 12, 22, 216, 276, RGB_WHITE));
}
