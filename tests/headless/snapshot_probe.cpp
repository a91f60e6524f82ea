// snapshot_probe: finds the menu picture in a (JPEG) screen snapshot: the white frames at a whole
// scale and the lit Block icon's four colours; optionally saves the snapshot as PNG for a look.
#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace {

bool nearWhite(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

// JPEG blurs colours: accept each channel within a generous distance.
bool near(QRgb c, int r, int g, int b)
{
    return std::abs(qRed(c) - r) < 60 && std::abs(qGreen(c) - g) < 60 && std::abs(qBlue(c) - b) < 60;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: snapshot_probe SNAPSHOT [COPY.png]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QImage image;
    if (!image.load(QString::fromLocal8Bit(argv[1]))) {
        std::printf("cannot read %s\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    if (argc == 3)
        image.save(QString::fromLocal8Bit(argv[2]), "PNG");

    // Bounding box of the white pixels: the outer frame (12, 22, 216, 276) of the picture, scaled.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (nearWhite(image.pixel(x, y))) {
                x0 = std::min(x0, x); y0 = std::min(y0, y);
                x1 = std::max(x1, x); y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        std::printf("no white pixels: the menu frames are not on the screen\n");
        return 1;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const int s = (w + 108) / 216;
    if (s < 1 || std::abs(w - 216 * s) > 2 || std::abs(h - 276 * s) > 2) {
        std::printf("white area is %d x %d, not the menu frame 216 x 276 at a whole scale\n", w, h);
        return 1;
    }
    const int ox = x0 - 12 * s, oy = y0 - 22 * s;
    // Centres of the four 15 x 15 squares of the lit Block icon (entry 1 is highlighted at start).
    struct Probe { int x, y, r, g, b; const char* name; };
    const Probe probes[] = {
        {42, 52, 255, 0, 0, "red"},        {57, 52, 255, 165, 128, "light orange"},
        {42, 67, 255, 255, 0, "yellow"},   {57, 67, 0, 255, 0, "green"},
        {13, 150, 0, 0, 0, "black between the frames"},
    };
    for (const Probe& p : probes) {
        const QRgb c = image.pixel(ox + p.x * s + s / 2, oy + p.y * s + s / 2);
        if (!near(c, p.r, p.g, p.b)) {
            std::printf("menu frame at (%d, %d) scale %d, but %s is (%d, %d, %d)\n", ox, oy, s, p.name, qRed(c),
                        qGreen(c), qBlue(c));
            return 1;
        }
    }
    std::printf("menu at (%d, %d), scale %d\n", ox, oy, s);
    return 0;
}
