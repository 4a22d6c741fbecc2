#pragma once
// Pictures of the chart as the bytes of an image file, so that they can be written to disk
// atomically like every other file of the user's.

#include <QByteArray>
#include <QImage>

namespace chart {

// The image encoded in the given format ("JPG", "PNG"); empty when it cannot be encoded.
QByteArray imageBytes(const QImage& image, const char* format);

} // namespace chart
