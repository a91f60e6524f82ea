// pelmora-make-tables: draws the font's glyphs and the ellipse outlines with Qt and writes the render tables.
//
//     pelmora-make-tables OUTDIR      writes OUTDIR/font_tables.cpp and OUTDIR/ellipse_tables.cpp
//
// Everything is drawn through QtPainter, so the tables hold exactly the pixels it draws. The
// layout comes from Qt's own layout of the same font: each glyph's advance, the advance of every
// pair that differs from it (kerning), the ligatures (every pair and triple of printable
// characters is laid out, and every ligature found is tried with one more character), and the
// laid-out width and height of a line. It stops with a message when Qt lays text out in a way the
// tables cannot hold (fractional positions, contexts longer than a pair, values out of range).
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "desktop/environment.h"
#include "tools/make_tables/table_text.h"
#include "tools/qt_reference/qt_painter.h"

namespace {

constexpr int FIRST_CHARACTER = 0x20, LAST_CHARACTER = 0x7e;
constexpr int MAX_LIGATURE = 4;
constexpr int SMALLEST_CIRCLE = 2, LARGEST_CIRCLE = 32;

std::string quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

int exactInteger(double value, const std::string& what)
{
    if (value != std::floor(value) || std::fabs(value) > 1e6)
        fail(what + " is " + std::to_string(value) + ", not a whole number of pixels");
    return int(value);
}

// The glyphs and pen positions of one line of text, as QStaticText lays it out.
struct Shaped {
    std::vector<quint32> glyphs;
    std::vector<double> x;
};

Shaped shape(const QString& text)
{
    QTextLayout layout(text, pelmoraFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(1e6);
    layout.endLayout();
    Shaped out;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            out.glyphs.push_back(glyphs[i]);
            out.x.push_back(positions[i].x());
        }
    }
    return out;
}

// The laid-out size QtPainter decides clipping by.
QSizeF laidOutSize(const QString& text)
{
    QStaticText t(text);
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), pelmoraFont());
    return t.size();
}

// What QtPainter draws in white on a black picture, as runs relative to (originX, originY).
template <class Draw> std::vector<Run> drawnRuns(int width, int height, int originX, int originY, const std::string& what, Draw&& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter qp(&image);
        QtPainter painter(qp);
        painter.setPen(RGB_WHITE);
        draw(painter);
    }
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    std::vector<Run> runs;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            if (line[x] == black) {
                ++x;
                continue;
            }
            if (line[x] != white)
                fail(what + ": a pixel neither drawn nor left");
            if (x == 0 || y == 0 || y == height - 1)
                fail(what + ": reaches the edge of the scratch picture");
            const int begin = x;
            while (x < width && line[x] == white)
                ++x;
            if (x == width)
                fail(what + ": reaches the edge of the scratch picture");
            runs.push_back({y - originY, begin - originX, x - originX});
        }
    }
    return runs;
}

struct Glyph {
    QString text;
    quint32 id = 0;
    std::vector<Run> runs;
    int advance = 0;
    int lineWidth = 0;
    std::vector<std::pair<int, int>> kerning; // (following glyph, advance)
};

struct Font {
    int lineHeight = 0;
    std::vector<Glyph> glyphs; // the printable characters, then the ligatures
    int ligatureCount = 0;
};

QString characterText(int c)
{
    return QString(QChar(char16_t(c)));
}

// Character sequences Qt draws as one glyph: every pair and triple, then each found one extended.
std::vector<QString> findLigatures()
{
    std::vector<QString> found;
    for (int a = FIRST_CHARACTER; a <= LAST_CHARACTER; ++a)
        for (int b = FIRST_CHARACTER; b <= LAST_CHARACTER; ++b) {
            const QString text = characterText(a) + characterText(b);
            const size_t glyphs = shape(text).glyphs.size();
            if (glyphs == 1)
                found.push_back(text);
            else if (glyphs != 2)
                fail("the pair " + quoted(text) + " lays out as " + std::to_string(glyphs) + " glyphs");
        }
    for (int a = FIRST_CHARACTER; a <= LAST_CHARACTER; ++a)
        for (int b = FIRST_CHARACTER; b <= LAST_CHARACTER; ++b)
            for (int c = FIRST_CHARACTER; c <= LAST_CHARACTER; ++c) {
                const QString text = characterText(a) + characterText(b) + characterText(c);
                if (shape(text).glyphs.size() == 1)
                    found.push_back(text);
            }
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i].size() < 3)
            continue;
        for (int c = FIRST_CHARACTER; c <= LAST_CHARACTER; ++c) {
            const QString longer = found[i] + characterText(c);
            if (shape(longer).glyphs.size() == 1) {
                if (longer.size() > MAX_LIGATURE)
                    fail("the ligature " + quoted(longer) + " is longer than the tables hold");
                found.push_back(longer);
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const QString& l, const QString& r) {
        return l.size() != r.size() ? l.size() > r.size() : l < r;
    });
    return found;
}

Font measureFont()
{
    Font font;
    std::vector<QString> texts;
    for (int c = FIRST_CHARACTER; c <= LAST_CHARACTER; ++c)
        texts.push_back(characterText(c));
    const std::vector<QString> ligatures = findLigatures();
    texts.insert(texts.end(), ligatures.begin(), ligatures.end());
    if (texts.size() > 255)
        fail("more glyphs than the tables can number");
    font.glyphs.resize(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        font.glyphs[i].text = texts[i];
    font.ligatureCount = int(ligatures.size());

    for (Glyph& g : font.glyphs) {
        const Shaped alone = shape(g.text);
        if (alone.glyphs.size() != 1 || alone.x[0] != 0)
            fail(quoted(g.text) + " does not lay out as one glyph at the line's start");
        g.id = alone.glyphs[0];
        const QSizeF size = laidOutSize(g.text);
        g.lineWidth = exactInteger(size.width(), "the laid-out width of " + quoted(g.text));
        const int height = exactInteger(size.height(), "the laid-out height of " + quoted(g.text));
        if (font.lineHeight != 0 && height != font.lineHeight)
            fail("lines of different heights");
        font.lineHeight = height;
        // Drawn at (32, 16) in a box it fits, as the screens draw their texts.
        g.runs = drawnRuns(128, 64, 32, 16, "the glyph of " + quoted(g.text),
                           [&g](QtPainter& p) { p.drawText(32, 16, 64, 40, g.text.toStdString()); });
    }

    const int count = int(font.glyphs.size());
    for (int first = 0; first < count; ++first) {
        Glyph& g = font.glyphs[size_t(first)];
        std::vector<std::pair<int, int>> advances;
        for (int second = 0; second < count; ++second) {
            const Glyph& h = font.glyphs[size_t(second)];
            const Shaped pair = shape(g.text + h.text);
            // Pairs that join into another glyph ("f" then "fi") never stand side by side.
            if (pair.glyphs != std::vector<quint32>{g.id, h.id})
                continue;
            advances.push_back({second, exactInteger(pair.x[1], "the advance in " + quoted(g.text + h.text))});
        }
        if (advances.empty())
            fail(quoted(g.text) + " is followed by no glyph");
        std::map<int, int> frequency;
        for (const auto& a : advances)
            ++frequency[a.second];
        g.advance = std::max_element(frequency.begin(), frequency.end(),
                                     [](const auto& l, const auto& r) { return l.second < r.second; })->first;
        for (const auto& a : advances)
            if (a.second != g.advance)
                g.kerning.push_back(a);
    }
    return font;
}

std::string glyphName(const Glyph& g)
{
    std::string name;
    for (QChar c : g.text)
        name += characterLiteral(c) + " ";
    name.pop_back();
    return name;
}

std::string fontSource(const Font& font)
{
    std::string runs, glyphs, kerning, ligatures;
    int runCount = 0, kernCount = 0;
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const Glyph& g = font.glyphs[i];
        const std::string name = glyphName(g);
        checkRange(int(g.runs.size()), 0, 255, "the run count of " + name);
        checkRange(int(g.kerning.size()), 0, 255, "the kerning pair count of " + name);
        checkRange(g.advance, 0, 255, "the advance of " + name);
        checkRange(g.lineWidth, 0, 255, "the line width of " + name);
        if (!g.runs.empty())
            runs += "    " + runList(g.runs, "a run of " + name) + " // " + name + "\n";
        glyphs += "    {" + std::to_string(runCount) + ", " + std::to_string(g.runs.size()) + ", " +
                  std::to_string(g.advance) + ", " + std::to_string(g.lineWidth) + ", " +
                  std::to_string(g.kerning.size()) + ", " + std::to_string(kernCount) + "}, // " +
                  std::to_string(i) + ": " + name + "\n";
        if (!g.kerning.empty()) {
            kerning += "    ";
            for (const auto& [second, advance] : g.kerning)
                kerning += "{" + std::to_string(second) + ", " + std::to_string(advance) + "}, ";
            kerning += "// " + name + " then";
            for (const auto& pair : g.kerning)
                kerning += " " + glyphName(font.glyphs[size_t(pair.first)]);
            kerning += "\n";
        }
        runCount += int(g.runs.size());
        kernCount += int(g.kerning.size());
    }
    checkRange(runCount, 0, 65535, "the number of glyph runs");
    checkRange(kernCount, 0, 65535, "the number of kerning pairs");
    const size_t firstLigature = font.glyphs.size() - size_t(font.ligatureCount);
    for (size_t i = firstLigature; i < font.glyphs.size(); ++i) {
        const Glyph& g = font.glyphs[i];
        std::string text;
        for (QChar c : g.text)
            text += characterLiteral(c) + ", ";
        text.resize(text.size() - 2);
        ligatures += "    {{" + text + "}, " + std::to_string(g.text.size()) + ", " + std::to_string(i) + "},\n";
    }
    std::string out;
    out += "// Generated by pelmora-make-tables (tools/make_tables/make_tables.cpp) from Qt's drawing of the program's font.\n";
    out += GENERATED_NOTE;
    out += "\n// Each glyph's pixels as {row, begin, end} from its pen position at the top of the line.\n";
    out += "constexpr TableRun RUNS[] = {\n" + runs + "};\n";
    out += "constexpr auto PLACED_RUNS = placeRuns<narrowPixelCount(RUNS), wideRunCount(RUNS)>(RUNS);\n";
    out += "\n// {first run, run count, advance, line width, kerning pair count, first kerning pair}\n";
    out += "constexpr GlyphEntry GLYPHS[] = {\n" + glyphs + "};\n";
    out += "\n// {following glyph, advance}: where a pair's advance differs from the first glyph's own.\n";
    out += "constexpr KernEntry KERNING[] = {\n" + (kerning.empty() ? std::string("    {0, 0},\n") : kerning) + "};\n";
    out += "\n// {characters, length, glyph}, longest first.\n";
    out += "constexpr LigatureEntry LIGATURES[] = {\n" + (ligatures.empty() ? std::string("    {{}, 0, 0},\n") : ligatures) + "};\n";
    out += "\nconstexpr FontTables TABLES{" + std::to_string(font.lineHeight) +
           ", GLYPHS, int(std::size(GLYPHS)), RUNS, int(std::size(RUNS)), PLACED_RUNS.view(), KERNING, " + std::to_string(kernCount) +
           ", LIGATURES, " + std::to_string(font.ligatureCount) +
           ", reachOfRuns(RUNS), startsOfLigatures(LIGATURES)};\n";
    out += "\n} // namespace\n\nconst FontTables& fontTables()\n{\n    return TABLES;\n}\n";
    return out;
}

std::string ellipseSource()
{
    std::string runs, entries;
    int runCount = 0;
    for (int side = SMALLEST_CIRCLE; side <= LARGEST_CIRCLE; ++side) {
        const std::string what = "the circle of " + std::to_string(side);
        constexpr int origin = 16;
        const std::vector<Run> outline = drawnRuns(64, 64, origin, origin, what,
                                                   [side](QtPainter& p) { p.drawEllipse(origin, origin, side, side); });
        for (const Run& r : outline)
            if (r.row < 0 || r.row >= side || r.begin < 0 || r.end > side)
                fail(what + " reaches outside its box");
        runs += "    " + runList(outline, what) + " // " + std::to_string(side) + " x " + std::to_string(side) + "\n";
        entries += "    {" + std::to_string(side) + ", " + std::to_string(side) + ", " + std::to_string(outline.size()) +
                   ", " + std::to_string(runCount) + "},\n";
        runCount += int(outline.size());
    }
    checkRange(runCount, 0, 65535, "the number of ellipse runs");
    std::string out;
    out += "// Generated by pelmora-make-tables (tools/make_tables/make_tables.cpp) from Qt's ellipse outlines.\n";
    out += GENERATED_NOTE;
    out += "\n// Each outline's pixels as {row, begin, end} from the top-left corner of its box.\n";
    out += "constexpr TableRun RUNS[] = {\n" + runs + "};\n";
    out += "constexpr auto PLACED_RUNS = placeRuns<narrowPixelCount(RUNS), wideRunCount(RUNS)>(RUNS);\n";
    out += "\n// {width, height, run count, first run}\n";
    out += "constexpr EllipseEntry ENTRIES[] = {\n" + entries + "};\n";
    out += "\nconstexpr EllipseTables TABLES{ENTRIES, int(std::size(ENTRIES)), RUNS, int(std::size(RUNS)), PLACED_RUNS.view()};\n";
    out += "\n} // namespace\n\nconst EllipseTables& ellipseTables()\n{\n    return TABLES;\n}\n";
    return out;
}

void writeFile(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0)
        fail("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelmora-make-tables OUTDIR\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (QFontInfo(pelmoraFont()).family() != QStringLiteral("DejaVu Sans"))
        fail("DejaVu Sans is not installed (fonts-dejavu-core)");
    const std::string dir = argv[1];
    const Font font = measureFont();
    writeFile(dir + "/font_tables.cpp", fontSource(font));
    writeFile(dir + "/ellipse_tables.cpp", ellipseSource());
    return 0;
}
