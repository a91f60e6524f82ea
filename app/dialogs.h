// Titles and texts of the help, hint, About and time dialogs.
#pragma once

#include <string>

#include "common/screen.h"

struct DialogText {
    const char* title; // UTF-8
    const char* text;  // UTF-8
};

// The asterisk key: the game's hint on PBox and Mine, the key help everywhere else.
DialogText helpDialog(int screen);
DialogText aboutDialog();

// Double-hour index 0..11 of an hour: 23 and 0 give 0, then hours pairwise (1-2: 1 ... 21-22: 11).
int doubleHourIndex(int hour);
const char* earthlyBranch(int index);
const char* zodiacAnimal(int index);

constexpr const char* TIME_DIALOG_TITLE = "当前时间:";
// "%2d时%2d分%2d秒 %s(%s)" with the double-hour name and its animal.
std::string timeText(int hour, int minute, int second);
