// Program entry of warmbox (evaluation mode) and warmbox-lab (laboratory mode).
#include "gui/connect_form.h"
#include "gui/dialog_service.h"
#include "gui/main_window.h"

#include <QApplication>

// Evaluation station (true) or laboratory program (false), set by the build.
constexpr bool EVALUEB = WARMBOX_EVALUEB;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Calorimetry"));

    gui::QtDialogService dialogs;
    gui::Tconnectform connectform;
    connectform.show();
    gui::Tmain main(EVALUEB, dialogs, &connectform, QApplication::applicationFilePath());
    QObject::connect(&main, &gui::Tmain::quitRequested, &app, &QApplication::exit,
                     Qt::QueuedConnection);
    main.show();
    return app.exec();
}
