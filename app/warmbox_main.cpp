// Program entry of warmbox (evaluation mode) and warmbox-lab (laboratory mode).
#include "cli/program_info.h"
#include "cli/window_arguments.h"
#include "device/qt_serial_port.h"
#include "device/usb_link.h"
#include "gui/connect_form.h"
#include "widgets/dialog_service.h"
#include "widgets/fitting_window.h"
#include "gui/main_window.h"
#include "base/ui_language.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <cstdio>
#include <memory>

// Evaluation station (true) or laboratory program (false), set by the build.
constexpr bool EVALUEB = WARMBOX_EVALUEB;

int main(int argc, char* argv[]) {
    // The command line is answered or refused before the window system starts.
    const core::WindowArguments arguments = core::parseWindowArguments(EVALUEB, argc, argv);
    switch (arguments.answer) {
    case core::WindowArguments::Answer::Help:
    case core::WindowArguments::Answer::Version:
        std::printf("%s", qPrintable(arguments.text));
        return 0;
    case core::WindowArguments::Answer::Refused:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more.\n", EVALUEB ? "warmbox" : "warmbox-lab",
                     qPrintable(arguments.text), EVALUEB ? "warmbox" : "warmbox-lab");
        return 2;
    case core::WindowArguments::Answer::Run:
        break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QLatin1String(core::VERSION));
    core::installUiLanguage(app);

    gui::QtDialogService dialogs;
    gui::Tconnectform connectform;
    connectform.show();
    // Laboratory mode only: evaluation mode never opens a serial port.
    std::unique_ptr<device::UsbLink> link;
    if (!EVALUEB)
        link = std::make_unique<device::UsbLink>([] { return std::make_unique<device::QtSerialPort>(); },
                                                 QStringLiteral(WARMBOX_IDENTIFICATION),
                                                 QApplication::arguments().mid(1));
    // The lines the link shows go to standard output, each as it comes.
    if (link)
        link->setConsole([](const QString& line) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        });
    if (link) connectform.setLongestWait(std::chrono::duration_cast<std::chrono::seconds>(link->longestProbe()));
    gui::ProgramState state;
    gui::Tmain main(EVALUEB, state, dialogs, &connectform, QApplication::applicationFilePath(), link.get(),
                    /*deviceThread=*/true);
    QObject::connect(&main, &gui::Tmain::searchProgress, &connectform, &gui::Tconnectform::showTrying);
    QObject::connect(&connectform, &gui::Tconnectform::cancelRequested, &main, &gui::Tmain::cancelSearch);
    QObject::connect(&main, &gui::Tmain::quitRequested, &app, &QApplication::exit,
                     Qt::QueuedConnection);
    // A screen smaller than the window (a lab laptop) gets it in a scroll area, maximised.
    std::unique_ptr<gui::FittingWindow> fitted;
    if (gui::needsScrolling(main.size(), QGuiApplication::primaryScreen()->availableGeometry())) {
        fitted = std::make_unique<gui::FittingWindow>(&main);
        fitted->showFilling(QGuiApplication::primaryScreen()->availableGeometry());
    } else {
        // Where the window does not fit the screen at its place, it moves so that it does.
        main.move(gui::placeOnScreen(main.size(), main.pos(), QGuiApplication::primaryScreen()->availableGeometry()));
        main.show();
    }
    // warmbox FILE opens the file as "ReLoad" would.
    if (arguments.file) main.openMeasurement(QFile::decodeName(*arguments.file), *arguments.file);
    // The search stays in sight: the "Connecting" window goes above the window just shown.
    if (connectform.isVisible()) connectform.raise();
    return app.exec();
}
