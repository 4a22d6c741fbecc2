/*
 * Checks two text rules of the device layer: which lines of a data block count as numbers, and
 * which device path stands for a COM port name.
 */
#include "device/data_block.h"
#include "device/port_names.h"

#include <gtest/gtest.h>

#include <optional>

TEST(DataBlock, NumberLines) {
    const struct {
        const char* line;
        std::optional<double> value; // none: the line is no number and its block is rejected
    } cases[] = {{"23.4567", 23.4567}, {"  -1.5", -1.5}, {"+2", 2}, {"1e3", 1000}, {"12.3", 12.3},
                 {"abc", {}},          {"timeout", {}},  {"1.5 ", {}}, {"nan", {}}, {"", {}},
                 {"1,5", {}},          {"inf", {}},      {"2#.5", {}}, {"1e999", {}}};
    for (const auto& c : cases) EXPECT_EQ(device::dataNumber(c.line), c.value) << c.line;
}

TEST(PortNames, EnvironmentThenUsbThenAcmDevices) {
    // A value inherited from the shell would win over the device paths and spoil the ttyACM1 case
    // below.
    qunsetenv("WARMBOX_COM2");
    const auto usbPresent = [](const QString& path) { return path == "/dev/ttyUSB0" || path == "/dev/ttyUSB3"; };
    // The device number is one less than the COM number: COM4 asks for ttyUSB3, and COM2 falls
    // back to ttyACM1 because ttyUSB1 is absent.
    EXPECT_EQ(device::deviceForPortName("COM1", usbPresent), "/dev/ttyUSB0");
    EXPECT_EQ(device::deviceForPortName("COM4", usbPresent), "/dev/ttyUSB3");
    EXPECT_EQ(device::deviceForPortName("COM2", usbPresent), "/dev/ttyACM1") << "no ttyUSB1: the modem device";
    qputenv("WARMBOX_COM2", "/dev/pts/7");
    EXPECT_EQ(device::deviceForPortName("COM2", usbPresent), "/dev/pts/7");
    qunsetenv("WARMBOX_COM2");
    EXPECT_EQ(device::PORT_SEARCH_ORDER, (QStringList{"COM3", "COM2", "COM1", "COM4"}));
}
