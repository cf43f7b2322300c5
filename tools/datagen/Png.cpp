// PNG encoding of generated pictures.
#include "tools/datagen/Png.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

namespace tamrix::datagen {

std::string EncodePng(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(35);  // zlib level 6: nearly the smallest files at a fraction of level 9's time
    // No text chunks; the resolution is fixed so the bytes depend on the pixels alone.
    QImage copy = image;
    copy.setDotsPerMeterX(2835);
    copy.setDotsPerMeterY(2835);
    writer.write(copy);
    return buffer.data().toStdString();
}

QRgb Colour(double r, double g, double b, double a) {
    const auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return qRgba(channel(r), channel(g), channel(b), channel(a));
}

}  // namespace tamrix::datagen
