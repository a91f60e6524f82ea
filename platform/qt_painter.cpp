// QPainter adapter: outlines of (x, y, w, h) cover exactly w x h pixels, as on the handset.
#include "platform/qt_painter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <unordered_map>
#include <vector>

static QFont loadFont()
{
    static const char* const candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    QString family;
    for (const char* path : candidates) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
            family = QFontDatabase::applicationFontFamilies(id).first();
            break;
        }
    }
    if (family.isEmpty()) {
        std::fprintf(stderr, "pelmora: DejaVu Sans not found (install fonts-dejavu-core); texts use the default font\n");
        family = QStringLiteral("Sans");
    }
    QFont font(family);
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const QFont& pelmoraFont()
{
    static const QFont font = loadFont();
    return font;
}

namespace {

// One pen per colour, made once: a QPen made afresh allocates its shared data every time.
const QPen& penFor(Rgb c)
{
    struct Entry {
        Rgb colour;
        QPen pen;
    };
    static Entry entries[32];
    static int used = 0;
    for (int i = 0; i < used; ++i)
        if (entries[i].colour == c)
            return entries[i].pen;
    QPen pen(QColor(c.r, c.g, c.b));
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    const int slot = used < 32 ? used++ : 31;
    entries[slot] = {c, pen};
    return entries[slot].pen;
}

// A screen text laid out once in the program's font, with the size the layout gives it and,
// when its glyphs are drawn all-or-nothing (no antialiasing), the pixels they cover as runs.
struct LaidOutText {
    QStaticText text;
    QSizeF size;
    bool hasRuns = false;
    std::vector<PixelRun> runs;
};

// Room around the laid-out size for glyphs that reach beyond it (bearings, descenders).
constexpr int TEXT_MARGIN = 8;

// The pixels a drawing covered on a transparent picture, as runs relative to (margin, margin);
// false if any pixel is partly covered or the drawing reaches the picture's edge.
bool runsOf(const QImage& mask, int margin, std::vector<PixelRun>& runs)
{
    const int w = mask.width(), h = mask.height();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w;) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            if (alpha != 255 || x == 0 || y == 0 || y == h - 1)
                return false;
            const int begin = x;
            while (x < w && qAlpha(line[x]) == 255)
                ++x;
            if (x == w || qAlpha(line[x]) != 0)
                return false;
            runs.push_back({int16_t(y - margin), int16_t(begin - margin), int16_t(x - margin)});
        }
    }
    return true;
}

// A transparent picture with a painter set up as the screens' painter is (no antialiasing,
// one-pixel white pen, the program's font), for drawing something once to take its pixels.
template <class Draw> bool rasterise(int w, int h, int margin, std::vector<PixelRun>& runs, Draw&& draw)
{
    QImage mask(w + 2 * margin, h + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(pelmoraFont());
        QPen pen(Qt::white);
        pen.setWidth(0);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        draw(p);
    }
    runs.clear();
    if (runsOf(mask, margin, runs))
        return true;
    runs.clear();
    return false;
}

// Draws the text once and keeps the covered pixels as runs (none if it cannot be drawn that way).
void collectRuns(LaidOutText& t)
{
    const int w = int(std::ceil(t.size.width())), h = int(std::ceil(t.size.height()));
    t.hasRuns = rasterise(w, h, TEXT_MARGIN, t.runs,
                          [&t](QPainter& p) { p.drawStaticText(QPointF(TEXT_MARGIN, TEXT_MARGIN), t.text); });
}

// Ellipse outlines by box size, drawn once by Qt exactly as drawEllipse would draw them and kept
// as runs: the screens draw a handful of sizes (the banner circles 8 to 19 across) again and again.
constexpr int ELLIPSE_CACHE_SIDE = 32;
constexpr int ELLIPSE_MARGIN = 4;

const std::vector<PixelRun>* ellipseRuns(int w, int h)
{
    struct Entry {
        bool made = false;
        bool usable = false;
        std::vector<PixelRun> runs;
    };
    if (w > ELLIPSE_CACHE_SIDE || h > ELLIPSE_CACHE_SIDE)
        return nullptr;
    static Entry entries[ELLIPSE_CACHE_SIDE + 1][ELLIPSE_CACHE_SIDE + 1];
    Entry& e = entries[w][h];
    if (!e.made) {
        e.made = true;
        e.usable = rasterise(w, h, ELLIPSE_MARGIN, e.runs, [w, h](QPainter& p) {
            // Qt 6 outlines (x, y, w - 1, h - 1) over w x h pixels.
            p.drawEllipse(ELLIPSE_MARGIN, ELLIPSE_MARGIN, w - 1, h - 1);
        });
    }
    return e.usable ? &e.runs : nullptr;
}

struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Texts seen recently, by their bytes; numbers change, so the cache starts afresh when it grows large.
const LaidOutText& laidOut(std::string_view utf8)
{
    // Never destroyed: laid-out texts refer to font engines that Qt tears down before static destructors run.
    static auto& cache = *new std::unordered_map<std::string, LaidOutText, TextKeyHash, std::equal_to<>>;
    const auto found = cache.find(utf8);
    if (found != cache.end())
        return found->second;
    if (cache.size() >= 256)
        cache.clear();
    QStaticText text(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), pelmoraFont());
    LaidOutText& t = cache.emplace(std::string(utf8), LaidOutText{text, text.size(), false, {}}).first->second;
    collectRuns(t);
    return t;
}

// Texts the one-line layout handles exactly as a left-aligned box does: no line breaks, tabs or controls.
bool isPlainLine(std::string_view utf8)
{
    for (unsigned char c : utf8)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

// Sets `width` pixels from `line` to `value`, four at a time (the last four may overlap).
inline void fillRow(uint32_t* line, int width, uint32_t value)
{
    if (width < 4) {
        for (int i = 0; i < width; ++i)
            line[i] = value;
        return;
    }
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels four = {value, value, value, value};
    int i = 0;
    for (; i + 4 <= width; i += 4)
        std::memcpy(line + i, &four, sizeof four);
    if (i < width)
        std::memcpy(line + width - 4, &four, sizeof four);
}

// The image the painter draws on when a solid fill may be written straight into it: RGB32,
// not shared (so writing cannot move its pixels), no clip, no transform, plain source-over.
QImage* directFillTarget(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 || !image->isDetached() || image->devicePixelRatio() != 1.0)
        return nullptr;
    if (painter.hasClipping() || !painter.transform().isIdentity() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

} // namespace

QtPainter::QtPainter(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(pelmoraFont());
    painter_.setBrush(Qt::NoBrush);
    setPen(RGB_BLACK);
    applyPen();
    if (QImage* image = directFillTarget(painter_)) {
        pixels_ = image->bits();
        bytesPerLine_ = image->bytesPerLine();
        width_ = image->width();
        height_ = image->height();
    }
}

void QtPainter::fillSolid(int x, int y, int w, int h, Rgb c)
{
    if (!pixels_) {
        painter_.fillRect(x, y, w, h, QColor(c.r, c.g, c.b));
        return;
    }
    // An opaque colour over RGB32 replaces the pixel: 0xffRRGGBB, clipped to the picture.
    const int left = std::max(x, 0), right = std::min(x + w, width_);
    const int top = std::max(y, 0), bottom = std::min(y + h, height_);
    if (left >= right || top >= bottom)
        return;
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    const uint32_t value = 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
    const int width = right - left;
    uchar* first = pixels_ + top * bytesPerLine_;
    if (width < 64) {
        // Strips, blocks, cells and text runs: a few inline stores a row beat a library call.
        for (int row = top; row < bottom; ++row, first += bytesPerLine_)
            fillRow(reinterpret_cast<uint32_t*>(first) + left, width, value);
        return;
    }
    for (int row = top; row < bottom; ++row, first += bytesPerLine_)
        std::wmemset(reinterpret_cast<wchar_t*>(first) + left, wchar_t(value), size_t(width));
}

void QtPainter::setPen(Rgb c)
{
    // Fills written into the picture need no QPainter pen; it is brought up to date on demand.
    pen_ = c;
}

void QtPainter::applyPen()
{
    if (painterPenSet_ && painterPen_ == pen_)
        return;
    painter_.setPen(penFor(pen_));
    painterPen_ = pen_;
    painterPenSet_ = true;
}

void QtPainter::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    if (w == 1 || h == 1) {
        // A one-pixel-thin outline is a line of w x h pixels.
        fillSolid(x, y, w, h, pen_);
        return;
    }
    if (pixels_) {
        // The one-pixel outline as four solid strips: top and bottom rows, then the sides between.
        fillSolid(x, y, w, 1, pen_);
        fillSolid(x, y + h - 1, w, 1, pen_);
        fillSolid(x, y + 1, 1, h - 2, pen_);
        fillSolid(x + w - 1, y + 1, 1, h - 2, pen_);
        return;
    }
    // Qt 6 outlines QRect(x, y, w, h) over w + 1 by h + 1 pixels.
    applyPen();
    painter_.drawRect(x, y, w - 1, h - 1);
}

void QtPainter::fillRect(int x, int y, int w, int h, Rgb c)
{
    if (w <= 0 || h <= 0)
        return;
    fillSolid(x, y, w, h, c);
}

void QtPainter::drawEllipse(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    if (w == 1 || h == 1) {
        fillSolid(x, y, w, h, pen_);
        return;
    }
    // Qt's outline, kept inside its box (Qt spills one pixel past a box two pixels high).
    const QRect box(x, y, w, h);
    if (pixels_) {
        if (const std::vector<PixelRun>* runs = ellipseRuns(w, h)) {
            drawRuns(*runs, x, y, box.intersected(QRect(0, 0, width_, height_)));
            return;
        }
    }
    applyPen();
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.drawEllipse(x, y, w - 1, h - 1);
    painter_.restore();
}

void QtPainter::drawText(int x, int y, int w, int h, std::string_view utf8)
{
    if (w <= 0 || h <= 0)
        return;
    if (isPlainLine(utf8)) {
        const LaidOutText& t = laidOut(utf8);
        // QPainter clips a text to its box only when the laid-out line does not fit in it.
        const bool fits = t.size.width() <= w && t.size.height() <= h;
        if (pixels_ && t.hasRuns) {
            drawRuns(t.runs, x, y, fits ? QRect(0, 0, width_, height_) : QRect(x, y, w, h));
            return;
        }
        if (fits) {
            applyPen();
            painter_.drawStaticText(QPointF(x, y), t.text);
            return;
        }
    }
    applyPen();
    painter_.drawText(QRect(x, y, w, h), Qt::AlignLeft, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

void QtPainter::drawRuns(const std::vector<PixelRun>& runs, int x, int y, const QRect& clip)
{
    const int clipRight = clip.x() + clip.width(), clipBottom = clip.y() + clip.height();
    for (const PixelRun& run : runs) {
        const int row = y + run.row;
        if (row < clip.y() || row >= clipBottom)
            continue;
        const int begin = std::max(x + run.begin, clip.x()), end = std::min(x + run.end, clipRight);
        if (begin < end)
            fillSolid(begin, row, end - begin, 1, pen_);
    }
}
