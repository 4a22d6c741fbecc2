#pragma once
// The main window "Calorimetry": chart, read-outs, range edits and the buttons of the
// measurement, file and evaluation work. Each handler carries the name of what the user
// did and delegates the work to core and the chart.

#include "device/instrument_channel.h"
#include "gui/chart_ranges.h"
#include "widgets/chart_widget.h"
#include "gui/instrument_controls.h"
#include "gui/instrument_return.h"
#include "gui/instrument_search.h"
#include "gui/measurement_store.h"
#include "widgets/notices.h"
#include "gui/results_output.h"
#include "gui/results_presenter.h"
#include "gui/run_control.h"
#include "gui/step_buttons.h"
#include "gui/program_state.h"
#include "gui/quit_key.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTimer;

namespace gui {

class ColorButton;
class DialogService;
class FloatSpinEdit;

class Tmain : public QWidget, private RunView {
    Q_OBJECT
public:
    // EVALUEB selects evaluation mode (no instrument) or laboratory mode; it is fixed when
    // the program is built. `state` is what the window shows and works on; it outlives the
    // window. executablePath locates "param.dat" and the working directories.
    // In laboratory mode `link` is the serial link to the instrument; with `deviceThread`
    // the conversation with it runs on a thread of its own (the program), otherwise on the
    // window's thread, answering at once (tests).
    Tmain(bool EVALUEB, ProgramState& state, DialogService& dialogs, QWidget* connectform,
          const QString& executablePath, device::UsbLink* link = nullptr, bool deviceThread = false);

    // Ends the instrument search as a failed one (the "Connecting" window's Cancel).
    void cancelSearch();
    // Opens a measurement file as "ReLoad" does, asking first when one is unsaved.
    void openMeasurement(const QString& path, const QByteArray& systemPath = {});

signals:
    // The program is to end with this exit code.
    void quitRequested(int exitCode);
    // The instrument search tries this port name and device.
    void searchProgress(const QString& portName, const QString& device);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A measurement file dropped onto the window is opened as "ReLoad" opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // The handlers of what the user (or a timer) did, wired in connectHandlers().
    // Start-up and end.
    void Timer1Timer();
    void QuitButtonClick();
    void REditKeyPress();
    void REditMouseUp();
    void REditExit();
    // An edit of the stated uncertainties of R, U or T: the steps that follow take it in.
    void instrumentUncertaintyChanged();

    // Instrument and measurement runs.
    void TimerTimer();
    void ReturnTimerTimer();
    void ManualButtonClick();
    void TempheaterButtonClick();
    void TempheaterEditKeyPress();
    void TempheaterEditMouseUp();
    void UoutButtonClick();
    void UEditChange();
    void UEditKeyPress();
    void UEditMouseUp();
    void StartButtonClick();

    // Measurement files.
    void SaveButtonClick();
    void RedrawButtonClick();

    // Evaluation and pictures.
    void FitbaseButtonClick();
    void FitlinButtonClick();
    void FitexpButtonClick();
    void IntButtonClick();
    void TempChartMarkerDblClick(chart::ConstantLine* marker);
    void TempChartMarkerStep(chart::ConstantLine* marker, int samples);
    void SaveimageButtonClick();
    void ResultsButtonClick();

    // Chart ranges.
    void SETTMAX();
    void SETTMIN();
    void SETTIMEMAX();

private:
    void applyR();
    // The names that the controls read out, and the chart's description of what it shows.
    void setAccessibleNames();
    void describeChart();
    // Evaluation mode: labels that look like buttons read as labels, the read-outs and the
    // laboratory's controls out of the tab chain, and the chain in the order of the work.
    void arrangeForEvaluation();
    const bool EVALUEB; // evaluation mode: no instrument
    // What the window shows and works on, made before it: the experiment (the evaluation,
    // the run, the directories and the instrument's state) and the chart that draws it.
    experiment::Experiment& experiment_;
    core::EvaluationSession& session_;
    plots::TemperatureChart& temperatureChart_;
    core::Settings& settings;
    device::DeviceState& device;

    // The controls, found by their object names from outside (tests, accessibility).
    // Instrument controls.
    ColorButton* ManualButton;
    ColorButton* TempheaterButton;
    ColorButton* UoutButton;
    FloatSpinEdit* TempheaterEdit;
    FloatSpinEdit* UEdit;
    // Read-outs.
    QLineEdit* Tempheater;
    QLineEdit* Uout;
    QLineEdit* T;
    QLineEdit* T0Edit;
    QLineEdit* poweredit;
    QLineEdit* mtimeedit;
    QLineEdit* TimeEditbox;
    // Measurement, files and evaluation.
    ColorButton* QuitButton;
    ColorButton* StartButton;
    ColorButton* SaveButton;
    ColorButton* RedrawButton;
    ColorButton* SaveimageButton;
    ColorButton* FitbaseButton;
    ColorButton* FitlinButton;
    ColorButton* FitexpButton;
    ColorButton* IntButton;
    ColorButton* ResultsButton;
    ColorButton* RButton;
    QLabel* StatusLine; // says briefly where a picture went
    FloatSpinEdit* REdit;
    // The stated standard uncertainties of R (Ω), of U (relative), of T (K) and of the
    // thermometer's scale (relative) and sensors' offset (K), shown in evaluation mode
    // beside R with their captions.
    FloatSpinEdit* uREdit;
    FloatSpinEdit* uUEdit;
    FloatSpinEdit* uTEdit;
    FloatSpinEdit* uTscaleEdit;
    FloatSpinEdit* uToffsetEdit;
    QLabel* uCaptions[5];
    // Chart and its ranges.
    FloatSpinEdit* TempmaxEdit;
    FloatSpinEdit* TempminEdit;
    FloatSpinEdit* TimeEdit;
    ChartWidget* TempChart;
    chart::PointSeries& TempChartLineSeries; // the samples; the markers and curves go with the steps
    // Timers ("Timer", "Timer1"): the instrument poll and the one-shot start-up
    // housekeeping (the look for an instrument whose port went away has its own).
    QTimer* Timer;
    QTimer* Timer1;

    // Drawing the chart: its result text after each draw, one sample, every sample.
    chart::TextRects TempChartAfterDraw(QPainter& painter);
    void ADD_DRAW(const core::DATA_T& X);
    void REDRAW();

    bool SAVEFILEP();
    bool SAVEQUESTION();
    void LOADDRAW(const QString& fileName, core::BadLines badLines = core::BadLines::EndTheLoad,
                  const QByteArray& systemPath = {});
    void MINMAX();
    void createControls();
    void setToolTips();
    void createUncertaintyEdits();
    void showFileName(const QString& fileName);
    void showStatus(const QString& text);
    void showPictureSaved(const experiment::Experiment::SavedPicture& saved);
    void showResults();
    void suggestIntervals();
    void printReport();
    void loadCalibration();
    void showStatedUncertainties();
    void createChart();
    void connectHandlers();
    void FormCreate();
    void INITVALUES();
    bool FormClose();
    void showReadouts(const core::DATA_T& sample);
    void instrumentPolled(const device::PollReport& report);
    void send(const QString& command);
    void showRecorded(const core::RecordingStep& step);
    // What a run shows and sends (RunView).
    bool instrumentMissing() override;
    bool settleUnsaved() override;
    double timeAxisEnd() const override;
    void switchHeaterOff() override;
    void sendStart(std::uint64_t run) override;
    void sendStop() override;
    void showRunBegun(bool journalOpen) override;
    void showRunEnded(const std::optional<experiment::KeptJournal>& kept) override;

    void offerRecovery();
    void askStartupQuestions();
    void hideLaboratory();
    void chooseWorkingDirectory();
    QString withWholeFileName(const QString& prefix, const QString& path) const;

    DialogService& dialogs_;
    QWidget* connectform_;
    QString executablePath_;
    Notices notices_{*this};
    // The Results window and the calibration chosen there; a child of the window.
    ResultsPresenter* results_ = new ResultsPresenter(*this, session_, notices_);
    ResultsOutput report_{session_, settings, dialogs_}; // "Save report…", "Print…" and "Export CSV…"
    std::unique_ptr<WidgetChartRangesView> rangesView_; // the range edits and the chart, as the ranges see them
    std::unique_ptr<ChartRanges> ranges_;               // the visible window of the chart, from the range edits
    device::InstrumentChannel* instrument_ = nullptr;       // to the instrument, in laboratory mode; a child
    std::unique_ptr<WidgetInstrumentView> instrumentView_;  // the instrument's controls and words on screen
    std::unique_ptr<InstrumentControls> controls_;          // what they do
    std::unique_ptr<WidgetStepView> stepView_;              // the steps' buttons and chart on screen
    std::unique_ptr<StepButtons> steps_;                    // what a press of them does
    InstrumentSearch* search_ = nullptr;                    // the search for the instrument at start-up; a child
    InstrumentReturn* return_ = nullptr;                    // the instrument back after its port went away; a child
    // The measurement saved, asked about and journalled; a child of the window.
    MeasurementStore* store_ = new MeasurementStore(experiment_, dialogs_, this);
    RunControl runs_{experiment_, *this}; // "Start" and "Stop"
    bool ending_ = false;
    QuitKey quitKey_{[this] { QuitButtonClick(); }}; // Ctrl+Q from every window and message
};

} // namespace gui
