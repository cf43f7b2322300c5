// PNG encoding of generated pictures with nothing in the file but the pixels.
#pragma once

#include <QImage>
#include <string>

namespace tamrix::datagen {

std::string EncodePng(const QImage& image);

// 0..1 channels to an opaque pixel, clamped.
QRgb Colour(double r, double g, double b, double a = 1.0);

}  // namespace tamrix::datagen
