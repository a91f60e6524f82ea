// Dialog texts in the player's language: the built-in texts are the message ids; the host hands the shell its lookup.
#pragma once

#include "common/dialog_text.h"

// Looks up `msgid` (in `context`, or none when null); returns msgid itself when there is no translation.
using TranslateFunction = const char* (*)(const char* context, const char* msgid);

// One shell's lookup, given by its host (the desktop's gettext catalogues, the page's catalogue);
// without one (null) every text is the built-in one.
class Translator {
public:
    Translator() = default;
    explicit Translator(TranslateFunction lookup) : lookup_(lookup) {}

    const char* text(const char* msgid) const { return textIn(nullptr, msgid); }
    const char* textIn(const char* context, const char* msgid) const;
    // The translated printf format when it converts the same arguments in the same order as the
    // built-in one (flags may differ, widths and precisions 0-9), else null: the caller then uses
    // the built-in format and, so that one text never mixes two languages, its built-in words too.
    const char* checkedFormat(const char* msgid) const;
    bool translates() const { return lookup_ != nullptr; }

private:
    TranslateFunction lookup_ = nullptr;
};

// True when `candidate` takes the same arguments as `reference`: the same conversions (d, i, u, x,
// s, c, f ...) in the same order, with no '*' widths, positional arguments or %n, and no width or
// precision above 9 (a huge width would make one text take seconds and megabytes).
bool sameFormatArguments(const char* reference, const char* candidate);
