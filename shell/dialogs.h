// Titles and texts of the help, hint, About and time dialogs.
#pragma once

#include <string>

#include "shell/translate.h"


// The built-in texts are the message ids of the catalogues (po/); they are shown as they are
// wherever no translation applies (the C locale, Chinese, a missing catalogue).

// The asterisk key's dialog: the key help, or a game's hint (each game's folder holds its own,
// games/<game>/hint.h, and its screen entry names it).
inline constexpr DialogText KEY_HELP_DIALOG = {
    // TRANSLATORS: Title of the key help dialog (the * key).
    N_("帮助信息"),
    // TRANSLATORS: The key help: the handset's keys, with the desktop keys that stand for them.
    N_("摇杆及2,4,5,6,8控制上下左右确认/暂停\n左软键:重新开始\n右软键:主菜单\n*:本帮助信息 0:查看时间 #:关于 挂机键:退出"),
};

// The key help where the keys are the page's on-screen ones (a touch screen): each named by its
// label, no desktop key.
// TRANSLATORS: The key help on a touch screen: the on-screen keys by their labels (New, Menu, End).
inline constexpr const char* KEY_HELP_TOUCH_TEXT = C_("touch", "摇杆及2,4,5,6,8控制上下左右确认/暂停\n新局:重新开始\n菜单:主菜单\n*:本帮助信息 0:查看时间 #:关于 挂机:退出");

// The text a touch screen shows for a help or hint dialog whose text (as `translator` gives it)
// is `shown`: the same dialog naming the on-screen keys, or `shown` itself for every other dialog.
const char* touchTextOf(const Translator& translator, const char* shown);

// The number-sign key's dialog.
inline constexpr DialogText ABOUT_DIALOG = {
    // TRANSLATORS: Title of the About dialog (the # key).
    N_("关于"),
    // TRANSLATORS: The About text: name, authors, address, date, web site.
    N_("Pelmora\n"
       "by the Pelmora team\n"
       "Email: pelmora@example.org\n"
       "2026年12月20日\n"
       "https://pelmora.example.org"),
};

// Double-hour index 0..11 of an hour: 23 and 0 give 0, then hours pairwise (1-2: 1 ... 21-22: 11).
int doubleHourIndex(int hour);
// The built-in (untranslated) names of a double hour and its animal.
const char* earthlyBranch(int index);
const char* zodiacAnimal(int index);

// TRANSLATORS: Title of the time dialog (the 0 key).
constexpr const char* TIME_DIALOG_TITLE = N_("当前时间:");
// The time dialog: its title and "%2d时%2d分%2d秒 %s(%s)" with the double-hour name and its animal,
// in the player's language. When the translated format is refused (it would read other
// arguments, or a width or precision above 9) the whole dialog keeps its built-in texts.
struct TimeDialog {
    const char* title;
    std::string text;
};
TimeDialog timeDialog(const Translator& translator, int hour, int minute, int second);
