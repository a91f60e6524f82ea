// pelmora-scale-png: enlarges a PNG by a whole factor with nearest-neighbour pixels (for screenshots).
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: pelmora-scale-png FACTOR IN.png OUT.png\n");
        return 2;
    }
    char* end = nullptr;
    const long factor = std::strtol(argv[1], &end, 10);
    if (!end || *end != '\0' || factor < 1 || factor > 16) {
        std::fprintf(stderr, "pelmora-scale-png: factor must be a whole number from 1 to 16\n");
        return 2;
    }
    QImage in;
    if (!in.load(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "pelmora-scale-png: cannot read %s\n", argv[2]);
        return 1;
    }
    in = in.convertToFormat(QImage::Format_RGB32);
    const int f = int(factor);
    QImage out(in.width() * f, in.height() * f, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y / f));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            dst[x] = src[x / f];
    }
    if (!out.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "pelmora-scale-png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
