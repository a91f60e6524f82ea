// window_pixel: prints the colour of pixels of an X window, as "R G B" lines, for the window test's clicks.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: window_pixel WINDOW_ID X Y [X Y]...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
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
