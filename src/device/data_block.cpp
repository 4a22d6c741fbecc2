/*
 * Converts the number lines of a data block and puts the eight values into a sample by position.
 */
#include "device/data_block.h"

#include "measurement/number_parse.h"

namespace device {

std::optional<double> dataNumber(const QString& line) {
    const QByteArray text = line.toLatin1();
    std::string_view token(text.constData(), static_cast<std::size_t>(text.size()));
    while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
    // Leading spaces alone are removed before parsing; a tab or other character is left for the
    // parser to judge.
    return core::parseDecimal(token);
}

// The order of the assignments is the order of the lines on the wire.
void storeDataNumbers(const double (&numbers)[DATA_NUMBERS], core::DATA_T& sample) {
    sample.UOUT_SET = numbers[0];
    sample.UOUT = numbers[1];
    sample.T_TARGET = numbers[2];
    sample.TC = numbers[3];
    sample.T = numbers[4];
    sample.T_OUT = numbers[5];
    sample.POWER = numbers[6];
    sample.MTIME = numbers[7];
}

} // namespace device
