// Dialog texts, the double-hour table and the time text.
#include "app/dialogs.h"

#include <cstdio>

namespace {

constexpr DialogText HELP = {
    "帮助信息",
    "摇杆及2,4,5,6,8控制上下左右确认/暂停\n左软键:重新开始\n右软键:主菜单\n*:本帮助信息 0:查看时间 #:关于 挂机键:退出",
};
constexpr DialogText PBOX_HINT = {"提示", "退格键(删除键):重玩本关"};
constexpr DialogText MINE_HINT = {"提示", "退格键(删除键):标记为有雷"};
constexpr DialogText ABOUT = {
    "关于",
    "Pelmora\n"
    "by the Pelmora team\n"
    "Email: pelmora@example.org\n"
    "2026年12月20日\n"
    "https://pelmora.example.org",
};

constexpr const char* BRANCHES[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* ANIMALS[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};

} // namespace

DialogText helpDialog(int screen)
{
    if (screen == SCREEN_PBOX)
        return PBOX_HINT;
    if (screen == SCREEN_MINE)
        return MINE_HINT;
    return HELP;
}

DialogText aboutDialog()
{
    return ABOUT;
}

int doubleHourIndex(int hour)
{
    if (hour >= 1 && hour <= 22)
        return (hour + 1) / 2;
    return 0;
}

const char* earthlyBranch(int index)
{
    return BRANCHES[index >= 0 && index < 12 ? index : 0];
}

const char* zodiacAnimal(int index)
{
    return ANIMALS[index >= 0 && index < 12 ? index : 0];
}

std::string timeText(int hour, int minute, int second)
{
    char buffer[200];
    const int i = doubleHourIndex(hour);
    std::snprintf(buffer, sizeof buffer, "%2d时%2d分%2d秒 %s(%s)", hour, minute, second, earthlyBranch(i),
                  zodiacAnimal(i));
    return buffer;
}
