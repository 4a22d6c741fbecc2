// The SETTEMP command built from the command line: it is sent only as "SETTEMP" and a
// plain decimal number, so no argument can add a second command or a control character.
#include "device/usb_link.h"
#include "fuzz_check.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QRegularExpression accepted(QStringLiteral(R"(\ASETTEMP [+-]?(\d+\.?\d*|\.\d+)\z)"));
    const QStringList arguments = fuzz::arguments(data, size);
    const QString command = device::settempCommand(arguments);
    FUZZ_CHECK(command.isEmpty() || accepted.match(command).hasMatch());
    FUZZ_CHECK(command.isEmpty() || command == "SETTEMP " + arguments[1]);
    return 0;
}
