/*
 * Writes fixed-point text through a copy of the system locale with digit grouping off.
 */
#include "core/number_format.h"

#include <QLocale>

namespace core {

QString formatFixed(double value, int decimals) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace core
