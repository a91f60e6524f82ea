// Qt's reading of a background: the image reader, then drawImage onto a black RGB32 picture.
#include "imageio/qt_reference_decoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

QImage qtDecodeBackground(const QByteArray& bytes, std::string& reason)
{
    // libpng's warnings reach Qt's message handler; they are not what the test looks at.
    const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QImage image;
    const bool read = reader.read(&image);
    qInstallMessageHandler(previous);
    if (!read || image.isNull()) {
        reason = "cannot decode: " + reader.errorString().toStdString();
        return {};
    }
    return image;
}

QImage qtComposeBackground(const QImage& decoded)
{
    QImage picture(240, 320, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (!decoded.isNull()) {
        QPainter p(&picture);
        p.drawImage(QPoint(0, 0), decoded, QRect(0, 0, 240, 320));
    }
    return picture;
}
