#pragma once
// The instrument as the window sees it: whether it was found, the mode and the heater as
// the user set them, and the heating time. Where the poll stands is the device thread's
// (its PollState), reported with each step.

namespace device {

struct DeviceState {
    bool CONNECTED = false;    // the instrument was found at start-up
    bool NOTCONNECTED = false; // "Cannot connect to USB" has been shown; the poll rests
    bool MANUALB = true;       // manual mode: the set-point controls send nothing, except
                               // a mouse release over the U edit ("UOUT")
    bool UOUTRUNNING = false;  // the heater output voltage is switched on
    double MTIME_0 = 0;        // instrument time when the output voltage was switched on, s
    double MTIME = 0;          // heating time of the latest recorded sample, s
};

} // namespace device
