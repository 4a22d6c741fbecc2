#include "device/data_block.h"
#include "device/port_names.h"

#include <gtest/gtest.h>

TEST(DataBlock, NumberLines) {
    const struct {
        const char* line;
        double value;
    } cases[] = {{"23.4567", 23.4567}, {"  -1.5", -1.5}, {"+2", 2},     {"1e3", 1000}, {"12.3", 12.3},
                 {"abc", 0},           {"timeout", 0},   {"1.5 ", 0},   {"nan", 0},    {"", 0},
                 {"1,5", 0},           {"inf", 0}};
    for (const auto& c : cases) EXPECT_EQ(device::dataNumber(c.line), c.value) << c.line;
}

TEST(PortNames, EnvironmentOrUsbDevices) {
    qunsetenv("WARMBOX_COM2");
    EXPECT_EQ(device::deviceForPortName("COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(device::deviceForPortName("COM4"), "/dev/ttyUSB3");
    qputenv("WARMBOX_COM2", "/dev/pts/7");
    EXPECT_EQ(device::deviceForPortName("COM2"), "/dev/pts/7");
    qunsetenv("WARMBOX_COM2");
    EXPECT_EQ(device::PORT_SEARCH_ORDER, (QStringList{"COM3", "COM2", "COM1", "COM4"}));
}
