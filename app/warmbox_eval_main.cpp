// warmbox-eval: evaluates a measurement file without a window, doing what a user of the
// evaluation station does: "ReLoad", then for each step given the first press of its
// button, the markers moved to the given times, and the second press.
#include "core/eval_arguments.h"
#include "core/result_json.h"
#include "core/result_text.h"
#include "gui/dialog_service.h"
#include "gui/main_window.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Messages go to standard error; the exit code tells whether any was given.
class ConsoleDialogs : public gui::DialogService {
public:
    explicit ConsoleDialogs(QString file) : file_(std::move(file)) {}
    int messages = 0;

    void message(const QString& text) override {
        ++messages;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool question(const QString&, const QString&) override { return false; }
    QString openFile(const QString&) override { return file_; }
    QString saveFile(const QString&) override { return {}; }
    QString chooseDirectory(const QString&) override { return {}; }

private:
    QString file_;
};

void printResultLines(const core::AnalysisState& state) {
    for (const core::ResultLine& line : core::resultText(state)) {
        QString text;
        for (const QString& piece : line.pieces) text += core::plainText(piece);
        std::printf("%s%s\n", line.rightColumn ? "    " : "", qPrintable(text));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const core::ParsedArguments parsed = core::parseEvalArguments(QApplication::arguments().mid(1));
    if (!parsed.request) {
        std::fprintf(stderr, "warmbox-eval: %s\n%s\n", qPrintable(parsed.error), qPrintable(core::EVAL_USAGE));
        return 2;
    }
    const core::EvalRequest& request = *parsed.request;

    ConsoleDialogs dialogs(request.file);
    gui::Tmain window(true, dialogs, nullptr, QApplication::applicationFilePath());
    window.Timer1->stop();
    window.RedrawButtonClick();
    if (window.measurement->DATANUM == 0 && dialogs.messages > 0) return 1; // unreadable
    if (request.R) window.settings.R = *request.R;
    // The window stays silent on an empty measurement; a tool that was asked to evaluate
    // must not exit as if it had.
    const bool anyStep = std::any_of(request.intervals.begin(), request.intervals.end(),
                                     [](const auto& interval) { return interval.has_value(); });
    if (window.measurement->DATANUM == 0 && anyStep) dialogs.message(QStringLiteral("The measurement holds no samples!"));

    core::AnalysisState& state = window.analysis;
    if (request.cpBase) {
        state.C_P_BASE = *request.cpBase;
        state.ALPHA_BASE = *request.alphaBase;
        state.BASEDONE = state.LINEDONE = state.EXPDONE = true;
    }

    const struct {
        core::AnalysisStep step;
        void (gui::Tmain::*press)();
    } buttons[] = {{core::AnalysisStep::Base, &gui::Tmain::FitbaseButtonClick},
                   {core::AnalysisStep::Linear, &gui::Tmain::FitlinButtonClick},
                   {core::AnalysisStep::Exp, &gui::Tmain::FitexpButtonClick},
                   {core::AnalysisStep::Integral, &gui::Tmain::IntButtonClick}};
    QJsonObject intervals;
    for (const auto& button : buttons) {
        const std::optional<core::Interval>& times = request.intervals[static_cast<int>(button.step)];
        if (!times) continue;
        const int before = dialogs.messages;
        (window.*button.press)();
        if (!state.selecting[static_cast<int>(button.step)]) continue; // refused or no samples
        window.ChartConstantLine1.setPosition(times->first);
        window.ChartConstantLine2.setPosition(times->second);
        (window.*button.press)();
        intervals.insert(core::stepOption(button.step), QJsonArray{state.N0, state.N1});
        if (!request.json && dialogs.messages == before) printResultLines(state);
    }

    if (request.json) {
        QJsonObject json = core::resultJson(state, window.settings.R, window.measurement->DATANUM);
        json.insert(QStringLiteral("intervals"), intervals);
        std::printf("%s", QJsonDocument(json).toJson(QJsonDocument::Indented).constData());
    }
    if (!request.picture.isEmpty() && !window.TempChart->renderImage().save(request.picture, "JPG"))
        dialogs.message(QStringLiteral("Cannot write the picture \"%1\"!").arg(request.picture));
    return dialogs.messages == 0 ? 0 : 1;
}
