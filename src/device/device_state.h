#pragma once
// The instrument as the window sees it: whether it was found, the mode and the heater as
// the user set them, the heating time, and where the poll stands as the device thread
// reported it last (the device thread keeps its own PollState).

#include "measurement/recording_run.h"

namespace device {

struct DeviceState {
    bool CONNECTED = false;    // the instrument was found at start-up
    bool NOTCONNECTED = false; // "Cannot connect to USB" has been shown; the poll rests
    bool MANUALB = true;       // manual mode: the set-point controls send nothing, except
                               // a mouse release over the U edit ("UOUT")
    bool UOUTRUNNING = false;  // the heater output voltage is switched on
    double MTIME_0 = 0;        // instrument time when the output voltage was switched on, s
    double MTIME = 0;          // heating time of the latest recorded sample, s
    core::PollPosition poll;   // after the latest poll step
};

} // namespace device
