// The five drawing primitives every screen paints with, in pixels of the 240 x 320 picture.
#pragma once

#include <cstdint>
#include <string_view>

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb RGB_WHITE{255, 255, 255};
constexpr Rgb RGB_BLACK{0, 0, 0};
constexpr Rgb RGB_GREEN{0, 255, 0};
constexpr Rgb RGB_RED{255, 0, 0};
constexpr Rgb RGB_BLUE{0, 0, 255};
constexpr Rgb RGB_CYAN{0, 255, 255};
constexpr Rgb RGB_YELLOW{255, 255, 0};
constexpr Rgb RGB_LIGHT_ORANGE{255, 165, 128};
constexpr Rgb RGB_PURPLE{128, 0, 128};

// A painter starts with a black one-pixel pen. Outlines and fills of (x, y, w, h)
// cover exactly the pixels x..x+w-1, y..y+h-1; an ellipse outline stays inside its box;
// text is left-aligned in its box in the program's one fixed font.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void setPen(Rgb colour) = 0;
    virtual void drawRect(int x, int y, int w, int h) = 0;
    virtual void fillRect(int x, int y, int w, int h, Rgb colour) = 0;
    virtual void drawEllipse(int x, int y, int w, int h) = 0;
    virtual void drawText(int x, int y, int w, int h, std::string_view utf8) = 0;
};
