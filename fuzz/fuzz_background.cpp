// Fuzzes the background decoder and composer with arbitrary picture bytes.
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/background.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Image plugins and painting on pictures want an application object, as in the programs.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz_background";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    std::string reason;
    const QImage decoded = decodeBackground(bytes, reason);
    if (decoded.isNull() == reason.empty()) {
        std::fprintf(stderr, "fuzz_background: null=%d but reason '%s'\n", int(decoded.isNull()), reason.c_str());
        std::abort();
    }
    if (!decoded.isNull() && (decoded.width() > BACKGROUND_MAX_SIDE || decoded.height() > BACKGROUND_MAX_SIDE)) {
        std::fprintf(stderr, "fuzz_background: accepted %d x %d\n", decoded.width(), decoded.height());
        std::abort();
    }
    const QImage picture = composeBackground(decoded);
    if (picture.width() != 240 || picture.height() != 320 || picture.hasAlphaChannel()) {
        std::fprintf(stderr, "fuzz_background: composed %d x %d\n", picture.width(), picture.height());
        std::abort();
    }
    return 0;
}
