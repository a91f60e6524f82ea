// The five drawing primitives straight into a Picture, with the same pixels as the Qt painter adapter.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/painter.h"
#include "common/picture.h"
#include "render/paint_record.h"
#include "render/tables.h"

struct FrameDamage;
struct CallReach;

// Draws into `picture`, clipped to it; nothing allocates. What it draws:
// - fillRect covers x .. x+w-1, y .. y+h-1; drawRect outlines exactly that box (a box one pixel
//   thin is a line); a box with w <= 0 or h <= 0 draws nothing.
// - drawEllipse: the outline stays inside its box. Sizes in the ellipse table (every circle 2 .. 32
//   pixels across) are Qt's outline; a box one pixel thin is a line; other sizes get our own
//   outline (see ellipseOutlineRow in render/ellipses.h).
// - drawText: left-aligned at the box's top-left corner in the program's font, as laid out by
//   render/font.h (characters outside printable ASCII draw as '?'). The text is clipped to the box
//   only when its laid-out line is wider or taller than the box.
//
// With `joinFramedCells` (the frame renderer), a small box filled or outlined wholly inside the
// picture (6 to 16 pixels wide, 3 or more high) is held back until the next call: when that call
// fills the box's inside one pixel in, as blocks and snake segments are drawn, the border and the
// inside are written in one pass; any other call, and finish(), writes the held box first. After
// a few held boxes in a row that nothing joined, no more are held. The pixels are the same either way.
class SoftwarePainter final : public Painter {
public:
    explicit SoftwarePainter(Picture& picture, bool joinFramedCells = false)
        : picture_(picture), joinFramedCells_(joinFramedCells)
    {
    }
    // Writes a box still held back; the picture is complete after it.
    void finish();
    // Draws the calls of `record` in order, each with the pen it names, as the calls themselves would.
    // With `damage`, only what it says is left to draw: the fresh calls, and every repeated call
    // that touches their pixels or those set back, or a call drawn before it (noted there as drawn).
    void drawCalls(const PaintRecord& record, FrameDamage* damage = nullptr);
    void setPen(Rgb colour) override;
    // The pen, or a fill, as a picture's pixel value (the frame renderer setting back a background
    // of one colour, which in the web build's byte order need not be any Rgb's pixelOf).
    void setPenPixel(uint32_t pixel) { pen_ = pixel; }
    void fillRectWithPixel(int x, int y, int w, int h, uint32_t pixel)
    {
        if (w > 0 && h > 0)
            fill(visiblePartOf(x, y, w, h), pixel);
    }
    void drawRect(int x, int y, int w, int h) override;
    void fillRect(int x, int y, int w, int h, Rgb colour) override;
    void drawEllipse(int x, int y, int w, int h) override;
    void drawText(int x, int y, int w, int h, std::string_view utf8) override;

    // A rectangle of the picture, left/top inclusive, right/bottom exclusive.
    struct Area {
        int left, top, right, bottom;
    };

private:
    static Area visiblePartOf(int64_t x, int64_t y, int64_t w, int64_t h);
    void fill(const Area& area, uint32_t value);
    // drawText past the short texts, in a function of its own: its glyph array and registers are
    // then not set up for every count and mark.
    [[gnu::noinline]] void drawTextInGeneral(int x, int y, int w, int h, std::string_view utf8);
    // Writes runs in the pen colour with the box's top-left corner at (x, y), only inside `clip`.
    void drawRuns(const TableRun* runs, int count, int64_t x, int64_t y, const Area& clip);
    // The same for the runs [firstRun, firstRun + runCount) of a table, known to lie inside the
    // picture, with the box's top-left corner at pixel index `origin` (y * width + x).
    void drawRunsInside(const PlacedRuns& placed, int firstRun, int runCount, int64_t origin);
    // A text of one or two plain glyphs (a count, a mark) laid out and drawn straight from the
    // tables when it fits its box and lies wholly inside the picture; false, with nothing drawn,
    // for any other text.
    bool drawShortText(int x, int y, int w, int h, std::string_view utf8);
    // A repeated call that touches what was set back or drawn, drawn again only inside the boxes
    // it touches (a fill, or an outline wholly inside the picture); false, with nothing drawn, for others.
    bool redrawInsideDamage(const PaintRecord::Call& call, const CallReach& reach, const FrameDamage& damage);
    // Whether the box (x, y, w, h) is one to hold back (see joinFramedCells).
    bool holdable(int x, int y, int w, int h) const;
    // Writes the held box as it was asked for.
    void writeHeld();
    void outline(int x, int y, int w, int h, uint32_t colour);

    // A box held back: filled (or outlined) in `border`.
    struct HeldBox {
        int x, y, w, h;
        uint32_t border;
        bool outlined;
    };

    Picture& picture_;
    uint32_t pen_ = pixelOf(RGB_BLACK);
    Rgb penColour_ = RGB_BLACK;
    const bool joinFramedCells_;
    bool holding_ = false;
    HeldBox held_{};
    // Boxes held in a row that nothing joined: past a few (a board of plain cells) none is held
    // any more, so holding costs nothing where it does not pay.
    static constexpr int GIVE_UP_HOLDING = 4;
    int heldInVain_ = 0;
};
