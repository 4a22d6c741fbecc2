#pragma once
// Names of chart pictures: the directory, the local date and time to the minute, and a
// running number, e.g. prints/2024_3_7-14_5_1_image.jpg.

#include <QDateTime>
#include <QString>

namespace core {

QString pictureName(const QString& IMAGEDIRECTORY, const QDateTime& now, int number);

} // namespace core
