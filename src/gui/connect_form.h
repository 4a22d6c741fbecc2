#pragma once
// The "Connecting" window, shown while the program starts and looks for the instrument.

#include <QWidget>

namespace gui {

class Tconnectform : public QWidget {
    Q_OBJECT
public:
    Tconnectform();
};

} // namespace gui
