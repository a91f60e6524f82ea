// The shell's lookup, and the check that keeps a translated format from reading a wrong argument.
#include "shell/translate.h"

#include <cstring>

namespace {

// The next conversion of a printf format from `p` on: its letter, or 0 at the end; '!' for one we refuse.
char nextConversion(const char*& p)
{
    while (*p) {
        if (*p++ != '%')
            continue;
        if (*p == '%') {
            ++p;
            continue;
        }
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        // One digit at most for the width and for the precision.
        if (*p >= '0' && *p <= '9')
            ++p;
        if (*p == '.') {
            ++p;
            if (*p >= '0' && *p <= '9')
                ++p;
        }
        if (*p >= '0' && *p <= '9')
            return '!';
        if (*p == '*' || *p == '$' || *p == 'n')
            return '!';
        // Length modifiers would change the argument's type.
        if (*p && std::strchr("hlLqjzt", *p))
            return '!';
        if (!*p)
            return '!';
        const char c = *p++;
        if (std::strchr("di", c))
            return 'd';
        if (std::strchr("ouxX", c))
            return 'u';
        if (std::strchr("eEfFgGaA", c))
            return 'f';
        if (c == 's' || c == 'c' || c == 'p')
            return c;
        return '!';
    }
    return 0;
}

} // namespace

const char* Translator::textIn(const char* context, const char* msgid) const
{
    if (!catalogue_ || !msgid)
        return msgid;
    const char* found = catalogue_->find(context, msgid);
    return found && *found ? found : msgid;
}

bool sameFormatArguments(const char* reference, const char* candidate)
{
    for (;;) {
        const char a = nextConversion(reference);
        const char b = nextConversion(candidate);
        if (a == '!' || b == '!' || a != b)
            return false;
        if (a == 0)
            return true;
    }
}

const char* Translator::checkedFormat(const char* msgid) const
{
    const char* translated = text(msgid);
    return translated != msgid && sameFormatArguments(msgid, translated) ? translated : nullptr;
}
