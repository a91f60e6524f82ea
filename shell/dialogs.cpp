// The double-hour table and the time dialog's text.
#include "shell/dialogs.h"

#include <algorithm>
#include <cstdio>
#include <string>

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

// The longest time text kept: far more than a dialog shows.
constexpr int TIME_TEXT_MAX_BYTES = 1024;

// Where `text`, cut at an arbitrary byte, ends on a whole UTF-8 character.
std::size_t wholeCharactersEnd(const std::string& text)
{
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start; // back over the last character's continuation bytes
    if (start == 0)
        return text.size();
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::size_t have = text.size() - (start - 1);
    return have >= length ? text.size() : start - 1;
}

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
    const int i = doubleHourIndex(hour);
    const char* used = format ? format : TIME_FORMAT;
    const char* branch = words.textIn(DOUBLE_HOUR, earthlyBranch(i));
    const char* animal = words.textIn(ZODIAC_ANIMAL, zodiacAnimal(i));
    // Whole however long the catalogue's words are, up to a bound a dialog can show; a text cut
    // there ends before the character the bound fell in, never inside it.
    const int n = std::snprintf(nullptr, 0, used, hour, minute, second, branch, animal);
    if (n < 0)
        return TimeDialog{words.text(TIME_DIALOG_TITLE), std::string()};
    std::string text(std::size_t(std::min(n, TIME_TEXT_MAX_BYTES)) + 1, '\0');
    std::snprintf(text.data(), text.size(), used, hour, minute, second, branch, animal);
    text.pop_back();
    if (n > TIME_TEXT_MAX_BYTES)
        text.resize(wholeCharactersEnd(text));
    return TimeDialog{words.text(TIME_DIALOG_TITLE), text};
}
