// The double-hour table and the time dialog's text.
#include "shell/dialogs.h"

#include <cstdio>

namespace {

constexpr const char* BRANCHES[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* ANIMALS[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};

} // namespace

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
