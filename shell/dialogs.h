// Titles and texts of the help, hint, About and time dialogs.
#pragma once

#include <string>

struct DialogText {
    const char* title; // UTF-8
    const char* text;  // UTF-8
};

// The asterisk key's dialog: the key help, or a game's hint (each screen names its own).
inline constexpr DialogText KEY_HELP_DIALOG = {
    "帮助信息",
    "摇杆及2,4,5,6,8控制上下左右确认/暂停\n左软键:重新开始\n右软键:主菜单\n*:本帮助信息 0:查看时间 #:关于 挂机键:退出",
};
inline constexpr DialogText PBOX_HINT_DIALOG = {"提示", "退格键(删除键):重玩本关\nU/Ctrl+Z:撤销 Y/Ctrl+Y:重做"};
inline constexpr DialogText MINE_HINT_DIALOG = {"提示", "退格键(删除键):标记为有雷"};

// The number-sign key's dialog.
inline constexpr DialogText ABOUT_DIALOG = {
    "关于",
    "Pelmora\n"
    "by the Pelmora team\n"
    "Email: pelmora@example.org\n"
    "2026年12月20日\n"
    "https://pelmora.example.org",
};

// Double-hour index 0..11 of an hour: 23 and 0 give 0, then hours pairwise (1-2: 1 ... 21-22: 11).
int doubleHourIndex(int hour);
const char* earthlyBranch(int index);
const char* zodiacAnimal(int index);

constexpr const char* TIME_DIALOG_TITLE = "当前时间:";
// "%2d时%2d分%2d秒 %s(%s)" with the double-hour name and its animal.
std::string timeText(int hour, int minute, int second);
