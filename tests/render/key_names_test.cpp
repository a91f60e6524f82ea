// Script key names: every handset key and desktop alias gives the code the window sends for the same
// Qt key; digits, letters and hex codes pass through; toolkit names that are no handset key are refused.
#include <QMetaEnum>
#include <gtest/gtest.h>

#include <string>

#include "common/handset_keys.h"
#include "platform/keys.h"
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

} // namespace
