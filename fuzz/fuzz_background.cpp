// Fuzzes the gamebg.png decoder with arbitrary bytes: it must end with either a reason or none,
// and always leave a whole picture of opaque pixels.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "imageio/png_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto picture = std::make_unique<Picture>();
    std::string reason;
    const bool decoded = decodePngBackground(data, size, *picture, reason);
    if (decoded != reason.empty() || reason.find('\n') != std::string::npos) {
        std::fprintf(stderr, "fuzz_background: decoded=%d but reason '%s'\n", int(decoded), reason.c_str());
        std::abort();
    }
    for (uint32_t p : picture->pixels)
        if ((p >> 24) != 0xff) {
            std::fprintf(stderr, "fuzz_background: a pixel that is not opaque: %08x\n", p);
            std::abort();
        }
    return 0;
}
