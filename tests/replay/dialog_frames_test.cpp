// Held dialogs in the replay driver: the game moves on under an open dialog; keys answer it.
#include <gtest/gtest.h>

#include <string>

#include "replay/replay_harness.h"

namespace {

constexpr int CELL = 15;
constexpr int BOARD_X = 15, BOARD_Y = 40;

// Snake starts with its head at column 4 of row 3, heading right, one cell every 5 ticks.
bool snakeCellAt(const Picture& f, int column, int row)
{
    return outlineIs(f, BOARD_X + CELL * column, BOARD_Y + CELL * row, CELL, CELL, RGB_WHITE);
}

const std::string HELP_LINE = "dialog 帮助信息 | 摇杆及2,4,5,6,8控制上下左右确认/暂停\\n左软键:重新开始\\n右软键:主菜单\\n"
                              "*:本帮助信息 0:查看时间 #:关于 挂机键:退出\n";

TEST(HeldDialog, TheGameMovesUnderItAndEscapeClosesItWithResultZero)
{
    const ReplayResult r = runReplay("key Right Return\ntick\ndialogs hold\nkey Asterisk\nshot open.png\n"
                                     "tick 10\nshot under.png\n"
                                     "key Up 1 NumberSign\nkey Escape\ntick 5\nshot after.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(r.output, HELP_LINE + "result=0\n") << "keys other than the dialog's do nothing";
    EXPECT_TRUE(snakeCellAt(r.shots.at("open.png"), 4, 3));
    EXPECT_FALSE(snakeCellAt(r.shots.at("open.png"), 6, 3));
    EXPECT_TRUE(snakeCellAt(r.shots.at("under.png"), 6, 3)) << "two steps under the open dialog";
    const Picture& after = r.shots.at("after.png");
    EXPECT_TRUE(snakeCellAt(after, 7, 3)) << "Up went to the dialog, not to the snake";
    EXPECT_FALSE(snakeCellAt(after, 6, 2));
}

struct AnswerCase {
    const char* keys;
    const char* output; // after the dialog line
};

class HeldDialogAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(HeldDialogAnswer, PrintsItsResultWhenTheKeyCloses)
{
    const AnswerCase c = GetParam();
    const ReplayResult r = runReplay(std::string("dialogs hold\nkey Asterisk\ntick 3\nkey ") + c.keys + "\n");
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(r.output, HELP_LINE + c.output) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(DialogKeys, HeldDialogAnswer,
                         ::testing::Values(AnswerCase{"Return", "result=1\n"}, AnswerCase{"Space", "result=1\n"},
                                           AnswerCase{"5", "result=1\n"}, AnswerCase{"F9", "result=1\n"},
                                           AnswerCase{"Escape", "result=0\n"}, AnswerCase{"F11", "result=0\n"},
                                           AnswerCase{"F2", "result=0\nquit\n"},
                                           AnswerCase{"Down Asterisk 0 F2", "result=0\nquit\n"}));

TEST(HeldDialog, AcceptingAgainClosesLaterDialogsAtOnce)
{
    const ReplayResult r = runReplay("dialogs hold\nkey Asterisk\ndialogs accept\nkey Return\nkey Asterisk\n");
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(r.output, HELP_LINE + "result=1\n" + HELP_LINE + "result=1\n");
}

} // namespace
