// One catalogue in memory, chosen by the page from the browser's preferred languages.
#include "web/catalogue.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>

#include "shell/mo_catalogue.h"
#include "shell/translate.h"

namespace {

MoCatalogue catalogue;

const char* lookUp(const char* context, const char* msgid)
{
    const char* found = catalogue.find(context, msgid);
    return found ? found : msgid;
}

} // namespace

TranslateFunction browserTranslation()
{
    return lookUp;
}

extern "C" EMSCRIPTEN_KEEPALIVE int pelmora_use_catalogue(const uint8_t* bytes, int size)
{
    if (size < 0 || !catalogue.load(bytes, std::size_t(size))) {
        std::fprintf(stderr, "pelmora: the dialog catalogue is refused (%s); dialogs keep their built-in texts\n",
                     size < 0 ? "no bytes" : catalogue.refusal());
        return 0;
    }
    return 1;
}
