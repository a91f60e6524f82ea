// The double-hour table and the time dialog's text.
#include "shell/dialogs.h"

#include <cstdio>

namespace {

constexpr const char* DOUBLE_HOUR = "double hour";
constexpr const char* ZODIAC_ANIMAL = "zodiac animal";

// TRANSLATORS: Names of the twelve double hours (earthly branches), from 23:00-00:59 on.
constexpr const char* BRANCHES[12] = {
    C_("double hour", "子"), C_("double hour", "丑"), C_("double hour", "寅"), C_("double hour", "卯"),
    C_("double hour", "辰"), C_("double hour", "巳"), C_("double hour", "午"), C_("double hour", "未"),
    C_("double hour", "申"), C_("double hour", "酉"), C_("double hour", "戌"), C_("double hour", "亥"),
};
// TRANSLATORS: The zodiac animal of each double hour.
constexpr const char* ANIMALS[12] = {
    C_("zodiac animal", "鼠"), C_("zodiac animal", "牛"), C_("zodiac animal", "虎"), C_("zodiac animal", "兔"),
    C_("zodiac animal", "龙"), C_("zodiac animal", "蛇"), C_("zodiac animal", "马"), C_("zodiac animal", "羊"),
    C_("zodiac animal", "猴"), C_("zodiac animal", "鸡"), C_("zodiac animal", "狗"), C_("zodiac animal", "猪"),
};

// TRANSLATORS: The time: hour, minute, second, the double-hour name and its zodiac animal.
constexpr const char* TIME_FORMAT = N_("%2d时%2d分%2d秒 %s(%s)");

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

TimeDialog timeDialog(const Translator& translator, int hour, int minute, int second)
{
    const char* format = translator.checkedFormat(TIME_FORMAT);
    const Translator builtIn;
    const Translator& words = format ? translator : builtIn;
    char buffer[200];
    const int i = doubleHourIndex(hour);
    const int n = std::snprintf(buffer, sizeof buffer, format ? format : TIME_FORMAT, hour, minute, second,
                                words.textIn(DOUBLE_HOUR, earthlyBranch(i)), words.textIn(ZODIAC_ANIMAL, zodiacAnimal(i)));
    return TimeDialog{words.text(TIME_DIALOG_TITLE), n < 0 ? std::string() : buffer};
}
