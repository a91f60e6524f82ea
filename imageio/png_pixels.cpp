// PNG samples to picture pixels: lookup tables for grey and palette images, arithmetic for the rest.
#include "imageio/png_pixels.h"

namespace {

// Turns decoded PNG samples into opaque 0xffRRGGBB pixels. The constructor settles palette,
// transparency and grey scaling once, so that convertRow only indexes lookup_ for palette images
// and grey up to 8 bits, and computes the other formats pixel by pixel. Alpha is applied by
// multiplying alone, since a black background adds nothing. The palette arrays are read only
// during construction, so they need not outlive it.
constexpr int GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGBA = 6;
constexpr uint32_t OPAQUE_BLACK = 0xff000000u;

// Each channel must be at most 255, or it would spill into its neighbour's bits.
constexpr uint32_t pixel(uint32_t r, uint32_t g, uint32_t b)
{
    return OPAQUE_BLACK | r << 16 | g << 8 | b;
}

// An 8-bit colour with its alpha, composed over black.
uint32_t overBlack8(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return pixel(premultiply8(r, a), premultiply8(g, a), premultiply8(b, a));
}

// Alpha is applied at 16 bits and the product reduced afterwards, so a sample's low byte still
// counts in the multiplication.
uint32_t overBlack16(uint16_t r, uint16_t g, uint16_t b, uint16_t a)
{
    return pixel(sixteenToEight(premultiply16(r, a)), sixteenToEight(premultiply16(g, a)),
                 sixteenToEight(premultiply16(b, a)));
}

inline uint16_t sample16(const unsigned char* p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

} // namespace

uint8_t premultiply8(uint8_t c, uint8_t a)
{
    // Adding t >> 8 makes the shift act as a division by 255, and 0x80 rounds it: 200 at alpha 128
    // gives (25600 + 100 + 128) >> 8 = 100.
    const uint32_t t = uint32_t(c) * a;
    return uint8_t((t + (t >> 8) + 0x80) >> 8);
}

uint8_t sixteenToEight(uint16_t v)
{
    // Widened first because v + 128 can exceed 16 bits: for 65535, (65663 - 256) >> 8 is 255.
    const uint32_t x = uint32_t(v) + 128;
    return uint8_t((x - (x >> 8)) >> 8);
}

uint16_t premultiply16(uint16_t c, uint16_t a)
{
    if (a == 0xffff)
        return c;
    if (a == 0)
        return 0;
    const uint64_t t = uint64_t(c) * a;
    return uint16_t((t + (t >> 16) + 0x8000) >> 16);
}

PngPixelConverter::PngPixelConverter(const PngPixelFormat& format) : format_(format)
{
    // Black is the default for sample values that get no entry below; with 256 entries, a byte
    // cannot index outside the table.
    lookup_.fill(OPAQUE_BLACK);
    if (format.colourType == GREY && format.bitDepth == 1) {
        // Black and white; a colour key of 0 or 1 makes that one transparent.
        useLookup_ = true;
        lookup_[1] = format.hasColourKey && format.keyGrey == 1 ? OPAQUE_BLACK : pixel(255, 255, 255);
    } else if (format.colourType == GREY && format.bitDepth <= 8) {
        // Grey levels spread evenly over 0..255; the keyed level, if it is one, transparent.
        useLookup_ = true;
        const int levels = 1 << format.bitDepth;
        for (int i = 0; i < levels; ++i) {
            // The division is exact, as 3, 15 and 255 all divide 255: level 5 of a 4-bit image
            // becomes 85.
            const uint32_t c = uint32_t(i * 255 / (levels - 1));
            lookup_[size_t(i)] = pixel(c, c, c);
        }
        // The key is a 16-bit value; without this bound, one of 256 or more would write outside
        // the table.
        if (format.hasColourKey && format.keyGrey < levels)
            lookup_[format.keyGrey] = OPAQUE_BLACK;
    } else if (format.colourType == PALETTE) {
        useLookup_ = true;
        // Entries the palette does not have: white for index 1 of a two-colour image (black and
        // white are its defaults), the first entry in deeper images.
        const int tableSize = format.bitDepth == 1 ? 2 : 256;
        if (format.bitDepth == 1)
            lookup_[1] = pixel(255, 255, 255);
        // A 1-bit image takes at most two entries, whatever the palette's size.
        for (int i = 0; i < format.paletteSize && i < tableSize; ++i) {
            const PngPaletteEntry& e = format.palette[i];
            const uint8_t alpha = i < format.paletteAlphaCount ? format.paletteAlpha[i] : 255;
            lookup_[size_t(i)] = overBlack8(e.red, e.green, e.blue, alpha);
        }
        // Entry 0 is copied with its alpha already applied; an empty palette leaves the table
        // black.
        if (format.bitDepth != 1 && format.paletteSize > 0)
            for (int i = format.paletteSize; i < tableSize; ++i)
                lookup_[size_t(i)] = lookup_[0];
    }
}

// The caller must supply count whole pixels in row and room for count in out; neither is checked
// here.
void PngPixelConverter::convertRow(const unsigned char* row, int count, uint32_t* out) const
{
    if (useLookup_) {
        for (int x = 0; x < count; ++x)
            out[x] = lookup_[row[x]];
        return;
    }
    const PngPixelFormat& f = format_;
    if (f.bitDepth == 8) {
        switch (f.colourType) {
        case RGB: {
            const uint8_t kr = uint8_t(f.keyRed), kg = uint8_t(f.keyGreen), kb = uint8_t(f.keyBlue);
            for (int x = 0; x < count; ++x, row += 3) {
                const bool keyed = f.hasColourKey && row[0] == kr && row[1] == kg && row[2] == kb;
                out[x] = keyed ? OPAQUE_BLACK : pixel(row[0], row[1], row[2]);
            }
            return;
        }
        case GREY_ALPHA:
            for (int x = 0; x < count; ++x, row += 2)
                out[x] = overBlack8(row[0], row[0], row[0], row[1]);
            return;
        case RGBA:
            for (int x = 0; x < count; ++x, row += 4)
                out[x] = overBlack8(row[0], row[1], row[2], row[3]);
            return;
        }
    } else if (f.bitDepth == 16) {
        switch (f.colourType) {
        case GREY:
            for (int x = 0; x < count; ++x, row += 2) {
                // The key is matched on all 16 bits, before reduction: with key 0x8000, sample
                // 0x8001 stays visible although both reduce to 128.
                const uint16_t v = sample16(row);
                const uint8_t c = sixteenToEight(v);
                out[x] = f.hasColourKey && v == f.keyGrey ? OPAQUE_BLACK : pixel(c, c, c);
            }
            return;
        case RGB:
            for (int x = 0; x < count; ++x, row += 6) {
                const uint16_t r = sample16(row), g = sample16(row + 2), b = sample16(row + 4);
                const bool keyed = f.hasColourKey && r == f.keyRed && g == f.keyGreen && b == f.keyBlue;
                out[x] = keyed ? OPAQUE_BLACK : pixel(sixteenToEight(r), sixteenToEight(g), sixteenToEight(b));
            }
            return;
        case GREY_ALPHA:
            for (int x = 0; x < count; ++x, row += 4) {
                const uint16_t v = sample16(row);
                out[x] = overBlack16(v, v, v, sample16(row + 2));
            }
            return;
        case RGBA:
            for (int x = 0; x < count; ++x, row += 8)
                out[x] = overBlack16(sample16(row), sample16(row + 2), sample16(row + 4), sample16(row + 6));
            return;
        }
    }
    // Not a valid PNG combination (the decoder refuses those before any row): black.
    for (int x = 0; x < count; ++x)
        out[x] = OPAQUE_BLACK;
}
