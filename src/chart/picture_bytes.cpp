/*
 * Encodes an image in memory through a QBuffer; a failed save discards partial output.
 */
#include "chart/picture_bytes.h"

#include <QBuffer>

namespace chart {

QByteArray imageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) return {};
    return bytes;
}

} // namespace chart
