// Script key names: every handset key and desktop alias gives the code the window sends for the same
// Qt key; digits, letters and hex codes pass through; toolkit names that are no handset key are refused.
#include <QMetaEnum>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/handset_keys.h"
#include "platform/keys.h"
#include "script/desktop_keys.h"
#include "script/key_names.h"

namespace {

int windowCodeOfQtName(const std::string& name)
{
    const std::string qtName = name == "Prior" ? "PageUp" : name == "Next" ? "PageDown" : name;
    bool ok = false;
    const int qtKey = QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + qtName).c_str(), &ok);
    EXPECT_TRUE(ok) << name;
    return handsetKeyFromQt(qtKey);
}

TEST(KeyNames, NamedKeysGiveTheWindowsCodes)
{
    const struct {
        const char* name;
        int code;
    } named[] = {
        {"Up", HandsetKey::Up},         {"Down", HandsetKey::Down},         {"Left", HandsetKey::Left},
        {"Right", HandsetKey::Right},   {"Return", HandsetKey::Return},     {"F9", HandsetKey::F9},
        {"F11", HandsetKey::F11},       {"F2", HandsetKey::F2},             {"F3", HandsetKey::F3},
        {"Prior", HandsetKey::Prior},   {"PageUp", HandsetKey::Prior},      {"Next", HandsetKey::Next},
        {"PageDown", HandsetKey::Next}, {"Asterisk", HandsetKey::Asterisk}, {"NumberSign", HandsetKey::NumberSign},
        {"Enter", HandsetKey::Return},  {"Space", HandsetKey::Return},      {"Escape", HandsetKey::F11},
        {"Backspace", HandsetKey::F3},  {"Delete", HandsetKey::F3},
    };
    for (const auto& k : named) {
        EXPECT_EQ(handsetKeyFromName(k.name), k.code) << k.name;
        EXPECT_EQ(windowCodeOfQtName(k.name), k.code) << k.name << " in the window";
    }
}

TEST(KeyNames, DigitsLettersAndHexCodes)
{
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_EQ(handsetKeyFromName(std::string(1, c)), int(c));
    for (char c = 'A'; c <= 'Z'; ++c) {
        EXPECT_EQ(handsetKeyFromName(std::string(1, c)), int(c));
        EXPECT_EQ(windowCodeOfQtName(std::string(1, c)), int(c));
    }
    EXPECT_EQ(handsetKeyFromName("0x1013"), 0x1013);
    EXPECT_EQ(handsetKeyFromName("0X2a"), 0x2a);
    EXPECT_EQ(handsetKeyFromName("0xffff"), 0xffff);
}

TEST(KeyNames, NamesThatAreNoHandsetKeyAreRefused)
{
    for (const char* name : {"unknown", "Any", "Tab", "F1", "F12", "Shift", "Key_Up", "up", "a", "", "00", "AB", "0x",
                             "0x10000", "0x-1", "0x1g", "Return ", "Asterisk\xff"})
        EXPECT_FALSE(handsetKeyFromName(name).has_value()) << name;
}

// One table of desktop keys: the window (Qt keys), the table by the keys' browser names (the page
// hands the core these names) and pelmora-replay's key names agree on every key of the cases,
// with and without Ctrl; the handset's own keys are the ones a host keeps for itself.
TEST(DesktopKeys, WindowPageAndReplayGiveTheSameHandsetKeys)
{
    std::ifstream in(PELMORA_SOURCE_DIR "/tests/replay/desktop_key_cases.txt");
    ASSERT_TRUE(in) << "no desktop_key_cases.txt";
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, qtName, modifiers, expected;
        ASSERT_TRUE(fields >> name >> qtName >> modifiers >> expected) << line;
        if (name == "<space>")
            name = " ";
        const bool control = modifiers.find("ctrl") != std::string::npos;
        const bool shift = modifiers.find("shift") != std::string::npos;
        bool ok = false;
        const int qtKey = QMetaEnum::fromType<Qt::Key>().keyToValue(qtName.c_str(), &ok);
        ASSERT_TRUE(ok) << qtName;
        const std::optional<int> code = handsetKeyFromName(expected);
        ASSERT_TRUE(code.has_value()) << expected;
        EXPECT_EQ(handsetKeyFromQt(qtKey, control, shift), *code) << line << " in the window";
        const DesktopKey page = handsetKeyFromDesktop(name, control, shift);
        EXPECT_EQ(page.code, *code) << line << " by its browser name";
        EXPECT_EQ(handsetKeyName(page.code), expected) << line << ": the recorder's name";
        const bool own = expected.size() == 1 ? std::string("0123456789UY").find(expected) != std::string::npos
                                              : expected.rfind("0x", 0) != 0;
        EXPECT_EQ(page.handsetKey, own) << line;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

// Keys the table does not know give nothing, in the window and by name.
TEST(DesktopKeys, UnknownKeysGiveNothing)
{
    for (const char* name : {"", "Unidentified", "AudioVolumeUp", "F36", "F0", "ab", "\x01", "\xe2\x82\xac"})
        EXPECT_EQ(handsetKeyFromDesktop(name).code, 0) << name;
    EXPECT_EQ(handsetKeyFromQt(Qt::Key_VolumeUp), 0);
    EXPECT_EQ(handsetKeyFromQt(0), 0);
}

} // namespace
