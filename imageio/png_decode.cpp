// The libpng reader: memory source, our error handlers (setjmp), chunk and size limits, and the
// row loop that keeps only the top-left 240 x 320.
#include "imageio/png_decode.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <optional>
#include <vector>

#include "imageio/png_pixels.h"

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The CRC of an IEND chunk, for files whose writer left it out (read as before: accepted).
constexpr unsigned char IEND_CRC[4] = {0xae, 0x42, 0x60, 0x82};
// Every ancillary chunk but tRNS is skipped unread; these bound what libpng may still hold.
constexpr png_uint_32 CHUNK_CACHE_MAX = 64;
constexpr png_alloc_size_t CHUNK_MALLOC_MAX = 1024 * 1024;
// Once every row is decoded, libpng inflates what is left of the image data to find its end; a
// well-made file has a few bytes there (the end code, the checksum, a chunk boundary). More than
// this is surplus and is not inflated: at most about 16 MiB of output, a few milliseconds.
constexpr std::size_t SURPLUS_INPUT_MAX = 16 * 1024;

struct DecodeSession {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    bool readingRows = false; // past the header: the image data is being read
    bool readingEnd = false;
    std::size_t surplusRead = 0; // bytes read after the last row was decoded
    bool surplusCut = false;     // reading stopped there: the rows are whole, the rest unread
    char message[160] = "";
    std::vector<unsigned char> keptRows; // interlaced: the top rows, filled in pass by pass
    std::vector<unsigned char> scratchRow;
    // What the rows become, for the conversion after a cut as well as in the row loop.
    std::optional<PngPixelConverter> converter;
    png_uint_32 keptRowCount = 0;
    int keptColumns = 0;
    int passes = 1;
    png_uint_32 currentRow = 0; // the row of the last png_read_row call (not interlaced)

    ~DecodeSession()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void onError(png_structp png, png_const_charp text)
{
    auto* session = static_cast<DecodeSession*>(png_get_error_ptr(png));
    std::snprintf(session->message, sizeof session->message, "%s", text ? text : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// True once libpng has decoded every row and only looks for the end of the image data: after the
// last row of the last pass it moves on to pass 7 (interlaced) or counts one row past the height.
bool allRowsDecoded(png_structp png, png_infop info)
{
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return png_get_current_pass_number(png) >= 7;
    return png_get_current_row_number(png) >= png_get_image_height(png, info);
}

void readBytes(png_structp png, png_bytep out, std::size_t length)
{
    auto* s = static_cast<DecodeSession*>(png_get_io_ptr(png));
    if (s->readingRows && !s->readingEnd && allRowsDecoded(png, s->info)) {
        s->surplusRead += length;
        if (s->surplusRead > SURPLUS_INPUT_MAX) {
            s->surplusCut = true;
            png_error(png, "surplus image data");
        }
    }
    const std::size_t left = s->size - s->position;
    if (length <= left) {
        std::memcpy(out, s->data + s->position, length);
        s->position += length;
        return;
    }
    if (s->readingEnd && left < 4 && length == 4) {
        std::memcpy(out, IEND_CRC, 4);
        s->position = s->size;
        return;
    }
    png_error(png, "the file ends too early");
}

uint32_t bigEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

PngPixelFormat pixelFormatOf(png_structp png, png_infop info)
{
    PngPixelFormat f;
    f.colourType = png_get_color_type(png, info);
    f.bitDepth = png_get_bit_depth(png, info);
    png_colorp palette = nullptr;
    int paletteSize = 0;
    if (f.colourType == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &palette, &paletteSize)) {
        static_assert(sizeof(png_color) == sizeof(PngPaletteEntry));
        f.palette = reinterpret_cast<const PngPaletteEntry*>(palette);
        f.paletteSize = paletteSize;
    }
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    png_color_16p key = nullptr;
    if (png_get_tRNS(png, info, &alpha, &alphaCount, &key)) {
        if (f.colourType == PNG_COLOR_TYPE_PALETTE && alpha) {
            f.paletteAlpha = alpha;
            f.paletteAlphaCount = alphaCount;
        } else if (key && (f.colourType == PNG_COLOR_TYPE_GRAY || f.colourType == PNG_COLOR_TYPE_RGB)) {
            f.hasColourKey = true;
            f.keyGrey = key->gray;
            f.keyRed = key->red;
            f.keyGreen = key->green;
            f.keyBlue = key->blue;
        }
    }
    return f;
}

// Interlaced: the kept rows, whole once the last pass has given them, into the picture.
void convertKeptRows(const DecodeSession& s, Picture& picture)
{
    const std::size_t rowBytes = s.scratchRow.size();
    for (png_uint_32 y = 0; y < s.keptRowCount; ++y)
        s.converter->convertRow(s.keptRows.data() + y * rowBytes, s.keptColumns, picture.row(int(y)));
}

// After a cut in the surplus the last row was decoded but not yet converted.
void finishAfterSurplusCut(const DecodeSession& s, Picture& picture)
{
    if (s.passes > 1)
        convertKeptRows(s, picture);
    else if (s.currentRow < s.keptRowCount)
        s.converter->convertRow(s.scratchRow.data(), s.keptColumns, picture.row(int(s.currentRow)));
}

// Everything between setjmp and a longjmp out of libpng lives in the session, which the caller
// owns and destroys; this frame holds only plain values.
bool decodeRows(DecodeSession& s, Picture& picture)
{
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_set_read_fn(s.png, &s, readBytes);
    png_set_user_limits(s.png, BACKGROUND_MAX_SIDE, BACKGROUND_MAX_SIDE);
    png_set_chunk_cache_max(s.png, CHUNK_CACHE_MAX);
    png_set_chunk_malloc_max(s.png, CHUNK_MALLOC_MAX);
    png_set_keep_unknown_chunks(s.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Accept streams whose zlib header claims a smaller window than the data uses.
    png_set_option(s.png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    png_read_info(s.png, s.info);

    const png_uint_32 width = png_get_image_width(s.png, s.info);
    const png_uint_32 height = png_get_image_height(s.png, s.info);
    const PngPixelFormat format = pixelFormatOf(s.png, s.info);
    if (format.bitDepth < 8)
        png_set_packing(s.png);
    const int passes = png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);

    const std::size_t rowBytes = png_get_rowbytes(s.png, s.info);
    s.passes = passes;
    s.keptRowCount = std::min<png_uint_32>(height, Picture::height);
    s.keptColumns = int(std::min<png_uint_32>(width, Picture::width));
    s.scratchRow.assign(rowBytes, 0);
    if (passes > 1)
        s.keptRows.assign(s.keptRowCount * rowBytes, 0);
    s.converter.emplace(format);
    s.readingRows = true;

    // Rows below the kept ones are read only where a later pass still needs the data before them:
    // reading stops once the last pass has given the kept rows, the rest of the file unread.
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 rows = pass == passes - 1 ? s.keptRowCount : height;
        for (png_uint_32 y = 0; y < rows; ++y) {
            unsigned char* row = passes > 1 && y < s.keptRowCount ? s.keptRows.data() + y * rowBytes : s.scratchRow.data();
            s.currentRow = y;
            png_read_row(s.png, row, nullptr);
            if (passes == 1 && y < s.keptRowCount)
                s.converter->convertRow(row, s.keptColumns, picture.row(int(y)));
        }
    }
    if (passes > 1)
        convertKeptRows(s, picture);
    if (s.keptRowCount < height)
        return true;
    s.readingEnd = true;
    png_read_end(s.png, nullptr);
    return true;
}

bool refuse(Picture& picture, std::string& reason, std::string why)
{
    fillBlack(picture);
    reason = std::move(why);
    return false;
}

} // namespace

void fillBlack(Picture& picture)
{
    // The C library's wide fill is its vector loop.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(picture.pixels), wchar_t(0xff000000u), std::size(picture.pixels));
}

bool decodePngBackground(const unsigned char* bytes, std::size_t size, Picture& picture, std::string& reason)
{
    fillBlack(picture);
    reason.clear();
    if (size < sizeof PNG_SIGNATURE || std::memcmp(bytes, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
        return refuse(picture, reason, "not a PNG file");
    // The size from the header, so a refusal can name it.
    if (size >= 24 && std::memcmp(bytes + 12, "IHDR", 4) == 0) {
        const uint32_t width = bigEndian32(bytes + 16), height = bigEndian32(bytes + 20);
        if (width > uint32_t(BACKGROUND_MAX_SIDE) || height > uint32_t(BACKGROUND_MAX_SIDE))
            return refuse(picture, reason,
                          "picture is " + std::to_string(width) + " x " + std::to_string(height) + ", larger than " +
                              std::to_string(BACKGROUND_MAX_SIDE) + " on a side");
    }
    try {
        DecodeSession session;
        session.data = bytes;
        session.size = size;
        session.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, onError, onWarning);
        if (session.png)
            session.info = png_create_info_struct(session.png);
        if (!session.png || !session.info)
            return refuse(picture, reason, "cannot decode: out of memory");
        const bool whole = decodeRows(session, picture);
        if (!whole && !session.surplusCut)
            return refuse(picture, reason, std::string("cannot decode: ") + session.message);
        if (!whole)
            finishAfterSurplusCut(session, picture);
    } catch (const std::bad_alloc&) {
        return refuse(picture, reason, "cannot decode: out of memory");
    }
    return true;
}
