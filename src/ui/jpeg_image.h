#pragma once
// Decoding of the start page's picture with libjpeg.
#include <QByteArray>
#include <QImage>

namespace ui {

// Decodes a baseline (or progressive) JPEG held in memory. Grayscale and colour
// files both come back as Format_RGB888. A corrupt, truncated or empty file
// gives a null image; libjpeg is never allowed to end the program or print.
QImage decodeJpeg(const QByteArray& data);

} // namespace ui
