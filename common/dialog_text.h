// A dialog's title and text as built in (the catalogues' message ids), and the marks xgettext reads.
#pragma once

// Marks a built-in text for the catalogues where it is defined (tables); translated where it is used.
#define N_(text) text
// The same for a text whose translation depends on a context ("double hour", "zodiac animal").
#define C_(context, text) text

struct DialogText {
    const char* title; // UTF-8
    const char* text;  // UTF-8
};
