/*
 * Turns numbers into text for the user and typed text back into numbers, with the system locale's
 * conventions. The general format builds its digits with std::to_chars, which always writes ".",
 * and swaps in the locale's separator last.
 */
#include "base/number_format.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace core {

namespace {

QLocale userLocale() {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Drops trailing zeros of the fraction, and the point when nothing remains after it.
void trimFraction(std::string& digits) {
    // Without a point the zeros are part of the value: "1000" would shrink to "1".
    if (digits.find('.') == std::string::npos) return;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
}

} // namespace

QChar userDecimalPoint() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

QString formatFixed(double value, int decimals) { return userLocale().toString(value, 'f', decimals); }

QString formatGeneral(double value) {
    if (std::isnan(value)) return QStringLiteral("Nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    // Negative zero compares equal too and loses its sign here.
    if (value == 0) return QStringLiteral("0");

    // Rounded to 4 significant digits, the exponent tells the notation.
    char buffer[400];
    // The exponent is read after rounding: 9999.6 becomes 1.000e+04 and is shown as "1E4", not as
    // "10000".
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3).ptr;
    const std::string scientific(buffer, end);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));

    std::string text;
    if (exponent >= -5 && exponent <= 3) {
        // 3 − exponent decimals leave four significant digits: 0.0123456 has exponent −2, so five
        // decimals, "0.01235". The range above keeps the count between 0 and 8.
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3 - exponent).ptr;
        text.assign(buffer, end);
        trimFraction(text);
    } else {
        text = scientific.substr(0, e);
        trimFraction(text);
        text += 'E' + std::to_string(exponent);
    }
    return QString::fromStdString(text).replace('.', userLocale().decimalPoint());
}

std::optional<double> readTypedNumber(const QString& text) {
    bool ok = false;
    // The locale's reading wins where both would accept the text; the C notation is tried only
    // after it fails.
    double value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace core
