#include "measurement/picture_name.h"

namespace core {

QString pictureName(const QString& IMAGEDIRECTORY, const QDateTime& now, int number) {
    const QDate date = now.date();
    const QTime time = now.time();
    // "-" between date and time: a colon is not allowed in file names everywhere.
    return QStringLiteral("%1%2_%3_%4-%5_%6_%7_image.jpg")
        .arg(IMAGEDIRECTORY)
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(number);
}

} // namespace core
