// The .mo reader on arbitrary bytes: it never reads outside them, refuses with a reason and an
// empty catalogue, and whatever it accepts answers look-ups with zero-terminated texts.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shell/mo_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MoCatalogue catalogue;
    if (!catalogue.load(data, size)) {
        if (catalogue.size() != 0 || !*catalogue.refusal())
            __builtin_trap();
        return 0;
    }
    for (const char* context : {static_cast<const char*>(nullptr), "double hour"})
        for (const char* msgid : {"帮助信息", "子", "%2d时%2d分%2d秒 %s(%s)", "one", ""})
            if (const char* text = catalogue.find(context, msgid))
                (void)std::strlen(text);
    return 0;
}
