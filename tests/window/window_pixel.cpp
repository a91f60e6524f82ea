// window_pixel: prints the colour of pixels of an X window as "R G B" lines, saves its picture, or compares pictures
// (also a window's grab with a 240 x 320 picture shown at a whole scale).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// --same A.png B.png...: status 0 when A has exactly the pixels of one of the others.
int samePicture(int argc, char** argv)
{
    const QImage a = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (a.isNull()) {
        std::fprintf(stderr, "window_pixel: cannot read %s\n", argv[2]);
        return 2;
    }
    for (int i = 3; i < argc; ++i)
        if (QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_RGB32) == a)
            return 0;
    std::fprintf(stderr, "window_pixel: %s matches none of the %d other pictures\n", argv[2], argc - 3);
    return 1;
}

// --blocks GRAB.png PICTURE.png: status 0 when the grab shows every pixel of the 240 x 320 picture
// as one uniform k x k block of its colour (k the largest whole scale that fits the grab), centred,
// and black around it; prints the scale.
int sameBlocks(char** argv)
{
    const QImage grab = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (grab.isNull() || picture.isNull() || picture.width() != 240 || picture.height() != 320) {
        std::fprintf(stderr, "window_pixel: cannot read %s and a 240 x 320 %s\n", argv[2], argv[3]);
        return 2;
    }
    const int k = std::min(grab.width() / 240, grab.height() / 320);
    if (k < 1) {
        std::fprintf(stderr, "window_pixel: a %dx%d grab cannot hold the picture\n", grab.width(), grab.height());
        return 1;
    }
    const int left = (grab.width() - 240 * k) / 2, top = (grab.height() - 320 * k) / 2;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x) {
            const int px = x - left, py = y - top;
            const bool inside = px >= 0 && py >= 0 && px < 240 * k && py < 320 * k;
            const QRgb want = inside ? picture.pixel(px / k, py / k) : qRgb(0, 0, 0);
            if ((grab.pixel(x, y) & 0xffffffu) != (want & 0xffffffu)) {
                std::fprintf(stderr, "window_pixel: at scale %d, grab pixel %d,%d is %06x, not %06x (picture pixel %d,%d)\n", k,
                             x, y, grab.pixel(x, y) & 0xffffffu, want & 0xffffffu, px / k, py / k);
                return 1;
            }
        }
    std::printf("%d\n", k);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool same = argc >= 4 && std::strcmp(argv[1], "--same") == 0;
    if (argc == 4 && std::strcmp(argv[1], "--blocks") == 0) {
        QGuiApplication app(argc, argv);
        return sameBlocks(argv);
    }
    const bool save = argc == 4 && std::strcmp(argv[2], "--save") == 0;
    if (!same && !save && (argc < 4 || argc % 2 != 0)) {
        std::fprintf(stderr, "usage: window_pixel WINDOW_ID X Y [X Y]... | WINDOW_ID --save FILE.png | --same A.png B.png... | --blocks GRAB.png PICTURE.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    if (same)
        return samePicture(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "window_pixel: no screen\n");
        return 1;
    }
    const WId window = WId(std::strtoull(argv[1], nullptr, 0));
    const QImage image = screen->grabWindow(window).toImage();
    if (image.isNull()) {
        std::fprintf(stderr, "window_pixel: cannot grab window %s\n", argv[1]);
        return 1;
    }
    if (save) {
        if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "window_pixel: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
        if (!image.valid(x, y)) {
            std::fprintf(stderr, "window_pixel: %d,%d is outside the %dx%d window\n", x, y, image.width(), image.height());
            return 1;
        }
        const QRgb c = image.pixel(x, y);
        std::printf("%d %d %d\n", qRed(c), qGreen(c), qBlue(c));
    }
    return 0;
}
