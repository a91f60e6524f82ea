// pelmora-make-icon: draws the application icon, the menu's lit Block icon, as a 48 x 48 PNG and an SVG.
#include <QColor>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Four squares of a 2 x 2 block, in the menu's order: top left, top right, bottom left, bottom right.
struct Square {
    int column, row;
    QColor fill;
};
const Square squares[4] = {
    {0, 0, QColor(255, 0, 0)},     // red
    {1, 0, QColor(255, 165, 128)}, // light orange
    {0, 1, QColor(255, 255, 0)},   // yellow
    {1, 1, QColor(0, 255, 0)},     // green
};

constexpr int side = 48;    // icon size in pixels
constexpr int margin = 2;   // transparent border around the block
constexpr int cell = 22;    // one square, outline included
constexpr int outline = 2;  // black outline width

bool writePng(const std::string& file)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const Square& s : squares) {
        const int x0 = margin + s.column * cell, y0 = margin + s.row * cell;
        for (int y = y0; y < y0 + cell; ++y)
            for (int x = x0; x < x0 + cell; ++x) {
                const bool edge = x < x0 + outline || x >= x0 + cell - outline || y < y0 + outline ||
                                  y >= y0 + cell - outline;
                image.setPixelColor(x, y, edge ? QColor(0, 0, 0) : s.fill);
            }
    }
    return image.save(QString::fromStdString(file), "PNG");
}

bool writeSvg(const std::string& file)
{
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\">\n";
    // An SVG stroke is centred on the path: inset the square by half the outline.
    const double inset = outline / 2.0;
    for (const Square& s : squares) {
        out << "  <rect x=\"" << margin + s.column * cell + inset << "\" y=\"" << margin + s.row * cell + inset
            << "\" width=\"" << cell - outline << "\" height=\"" << cell - outline << "\" fill=\""
            << s.fill.name().toStdString() << "\" stroke=\"#000000\" stroke-width=\"" << outline << "\"/>\n";
    }
    out << "</svg>\n";
    return bool(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pelmora-make-icon OUT.png OUT.svg\n");
        return 2;
    }
    if (!writePng(argv[1]) || !writeSvg(argv[2])) {
        std::fprintf(stderr, "pelmora-make-icon: cannot write the icon files\n");
        return 1;
    }
    return 0;
}
