// QPainter adapter: outlines of (x, y, w, h) cover exactly w x h pixels, as on the handset.
#include "tools/qt_reference/qt_painter.h"

#include <QFontDatabase>
#include <QString>
#include <cstdio>

namespace {

QFont loadFont()
{
    QString family;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        family = QFontDatabase::applicationFontFamilies(id).first();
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

} // namespace

const QFont& pelmoraFont()
{
    static const QFont font = loadFont();
    return font;
}

QtPainter::QtPainter(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(pelmoraFont());
    painter_.setBrush(Qt::NoBrush);
    setPen(RGB_BLACK);
}

void QtPainter::setPen(Rgb c)
{
    pen_ = c;
    QPen pen(QColor(c.r, c.g, c.b));
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    painter_.setPen(pen);
}

void QtPainter::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    // The one-pixel outline as four solid strips (top and bottom rows, then the sides between):
    // QPainter's own outline loses pixels where it crosses the picture's edge. A one-pixel-thin
    // outline is a line of w x h pixels.
    const QColor pen(pen_.r, pen_.g, pen_.b);
    if (w == 1 || h == 1) {
        painter_.fillRect(x, y, w, h, pen);
        return;
    }
    painter_.fillRect(x, y, w, 1, pen);
    painter_.fillRect(x, y + h - 1, w, 1, pen);
    painter_.fillRect(x, y + 1, 1, h - 2, pen);
    painter_.fillRect(x + w - 1, y + 1, 1, h - 2, pen);
}

void QtPainter::fillRect(int x, int y, int w, int h, Rgb c)
{
    if (w <= 0 || h <= 0)
        return;
    painter_.fillRect(x, y, w, h, QColor(c.r, c.g, c.b));
}

void QtPainter::drawEllipse(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    if (w == 1 || h == 1) {
        painter_.fillRect(x, y, w, h, QColor(pen_.r, pen_.g, pen_.b));
        return;
    }
    // Qt's outline of (x, y, w - 1, h - 1), kept inside its box (Qt spills one pixel past a box
    // two pixels high).
    painter_.save();
    painter_.setClipRect(QRect(x, y, w, h), Qt::IntersectClip);
    painter_.drawEllipse(x, y, w - 1, h - 1);
    painter_.restore();
}

void QtPainter::drawText(int x, int y, int w, int h, std::string_view utf8)
{
    if (w <= 0 || h <= 0)
        return;
    painter_.drawText(QRect(x, y, w, h), Qt::AlignLeft, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}
