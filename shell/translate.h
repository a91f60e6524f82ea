// Dialog texts in the player's language: the built-in texts are the message ids; the host hands the shell its lookup.
#pragma once

#include "common/dialog_text.h"

// A host's translations (the desktop's catalogue, the page's): each shell is handed one, or none.
class TextCatalogue {
public:
    virtual ~TextCatalogue() = default;
    // The translation of `msgid` (in `context`, or none when null), or null when there is none.
    virtual const char* find(const char* context, const char* msgid) const = 0;
};

// Looks up `msgid` (in `context`, or none when null); returns msgid itself when there is no translation.
using TranslateFunction = const char* (*)(const char* context, const char* msgid);

// A catalogue over a plain lookup function (tests and tools that make up their own texts).
class LookupCatalogue final : public TextCatalogue {
public:
    explicit LookupCatalogue(TranslateFunction lookup) : lookup_(lookup) {}
    const char* find(const char* context, const char* msgid) const override
    {
        const char* found = lookup_ ? lookup_(context, msgid) : nullptr;
        return found == msgid ? nullptr : found;
    }

private:
    TranslateFunction lookup_;
};

// One shell's lookup over the catalogue its host gave (null: every text the built-in one).
class Translator {
public:
    Translator() = default;
    explicit Translator(const TextCatalogue* catalogue) : catalogue_(catalogue) {}

    const char* text(const char* msgid) const { return textIn(nullptr, msgid); }
    const char* textIn(const char* context, const char* msgid) const;
    // The translated printf format when it converts the same arguments in the same order as the
    // built-in one (flags may differ, widths and precisions 0-9), else null: the caller then uses
    // the built-in format and, so that one text never mixes two languages, its built-in words too.
    const char* checkedFormat(const char* msgid) const;
    bool translates() const { return catalogue_ != nullptr; }

private:
    const TextCatalogue* catalogue_ = nullptr;
};

// True when `candidate` takes the same arguments as `reference`: the same conversions (d, i, u, x,
// s, c, f ...) in the same order, with no '*' widths, positional arguments or %n, and no width or
// precision above 9 (a huge width would make one text take seconds and megabytes).
bool sameFormatArguments(const char* reference, const char* candidate);

// A translator over a plain lookup function, owning its catalogue (not copied: the translator
// points at it).
class LookupTranslator : public Translator {
public:
    explicit LookupTranslator(TranslateFunction lookup) : Translator(&catalogue_), catalogue_(lookup) {}
    LookupTranslator(const LookupTranslator&) = delete;
    LookupTranslator& operator=(const LookupTranslator&) = delete;

private:
    LookupCatalogue catalogue_;
};
