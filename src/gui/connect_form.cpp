#include "gui/connect_form.h"

namespace gui {

Tconnectform::Tconnectform() {
    setWindowTitle(QStringLiteral("Connecting"));
    setGeometry(584, 186, 340, 172);
}

} // namespace gui
