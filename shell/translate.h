// Dialog texts in the player's language: the built-in texts are the message ids; a host installs the lookup.
#pragma once

// Marks a built-in text for the catalogues where it is defined (tables); translated where it is used.
#define N_(text) text
// The same for a text whose translation depends on a context ("double hour", "zodiac animal").
#define C_(context, text) text

// Looks up `msgid` (in `context`, or none when null); returns msgid itself when there is no translation.
using TranslateFunction = const char* (*)(const char* context, const char* msgid);

// Installs the lookup (null: the built-in texts); the desktop uses gettext's catalogues.
void setTranslator(TranslateFunction lookup);

const char* translate(const char* msgid);
const char* translateIn(const char* context, const char* msgid);

// A translated printf format, used only when it converts the same arguments in the same order as
// the built-in one (flags, width and precision may differ); otherwise the built-in format, so a
// broken catalogue can never make the formatting read a wrong argument.
const char* translateFormat(const char* msgid);

// True when `candidate` takes the same arguments as `reference`: the same conversions (d, i, u, x,
// s, c, f ...) in the same order, with no '*' widths, positional arguments or %n.
bool sameFormatArguments(const char* reference, const char* candidate);
