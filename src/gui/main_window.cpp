/*
 * Builds the calorimetry window, wires its widgets to their handlers and carries the program
 * through its start and its end. The constructor creates the controls and the chart, then the
 * helper objects that refer to them, then the connections, and starts the timer and the search
 * last. From then on signals drive it: Timer1 brings the start-up questions, the end of the search
 * starts Timer, and edits of R and of the uncertainties go to session_ and on to the results. The
 * Quit button, Ctrl+Q and closing the window meet in FormClose().
 */
#include "gui/main_window.h"

#include "base/number_format.h"
#include "widgets/color_button.h"
#include "widgets/dialog_service.h"
#include "widgets/float_spin_edit.h"

#include "measurement/parameter_file.h"
#include "report/step_text.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <cstdio>

namespace gui {

namespace {

// The largest u(U)/U the edit takes: a fraction below 1, to its four decimals.
constexpr double U_FRACTION_MAX = 0.9999;

// The new widget belongs to `parent`, which deletes it, so the window keeps plain pointers to its
// controls; the two helpers below do the same. The font is sized in pixels because the geometry
// is: a size in points would grow with the screen's resolution and could outgrow the fixed height.
QLineEdit* readout(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(16);
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setGeometry(geometry);
    return edit;
}

FloatSpinEdit* spinEdit(double minimum, double maximum, double step, double value,
                        const QRect& geometry, QWidget* parent) {
    auto* edit = new FloatSpinEdit(minimum, maximum, step, value, parent);
    edit->setGeometry(geometry);
    return edit;
}

ColorButton* button(const QString& caption, const QColor& face, const QRect& geometry,
                    QWidget* parent) {
    auto* b = new ColorButton(caption, face, parent);
    b->setGeometry(geometry);
    return b;
}

} // namespace

// The order of the steps matters. The views dereference the buttons, the edits and TempChart, so
// controls and chart come first; controls_ is built on instrumentView_, and return_ and search_ on
// controls_. The handlers are connected before FormCreate(), because the search it starts may
// report at once when the instrument is served on this thread.
Tmain::Tmain(bool evaluationMode, ProgramState& state, DialogService& dialogs, QWidget* connectform,
             const QString& executablePath, device::UsbLink* link, bool deviceThread)
    : EVALUEB(evaluationMode), experiment_(state), session_(state.session), temperatureChart_(state.chart),
      settings(state.settings), device(state.device),
      TempChartLineSeries(temperatureChart_.samples), dialogs_(dialogs), connectform_(connectform),
      executablePath_(executablePath) {
    setWindowTitle(tr("Calorimetry"));
    setWindowIcon(QIcon(QStringLiteral(":/warmbox.svg")));
    setGeometry(537, 113, 1028, 732);
    createControls();
    createChart();
    setAccessibleNames();
    // Without a link instrument_ stays null. InstrumentSearch then ends its search at once as a
    // failed one, and connectHandlers() and FormClose() test the pointer before they use it.
    if (link) {
        instrument_ = new device::InstrumentChannel(*link, deviceThread, this);
        instrument_->setObjectName(QStringLiteral("InstrumentChannel"));
    }
    const auto status = [this](const QString& text) { showStatus(text); };
    stepView_ = std::make_unique<WidgetStepView>(
        WidgetStepView::Buttons{*FitbaseButton, *FitlinButton, *FitexpButton, *IntButton}, *TempChart, *results_, status);
    steps_ = std::make_unique<StepButtons>(*stepView_, session_, temperatureChart_, dialogs_);
    instrumentView_ = std::make_unique<WidgetInstrumentView>(
        WidgetInstrumentView::Controls{*ManualButton, *UoutButton, *TempheaterEdit, *UEdit}, notices_, dialogs_, status);
    controls_ = std::make_unique<InstrumentControls>(EVALUEB, *instrumentView_, device, instrument_);
    return_ = new InstrumentReturn(experiment_, instrument_, *controls_, notices_, status, this);
    // Timer, the instrument poll, is started from this callback and not in the constructor, so
    // that no tick comes before the search has ended. It starts after a failed search too, since
    // the failure message is given by InstrumentSearch::ready() at a tick.
    search_ = new InstrumentSearch(device, instrument_, *controls_, dialogs_, connectform, [this] { Timer->start(); }, this);
    connectHandlers();
    FormCreate();
}

// Places the controls by fixed rectangles (x, y, width, height) in the window's 1028 by 732
// pixels. Both modes share this layout: a control that a mode does not use is hidden, not left
// out, so its pointer is valid in either mode and the code that names or connects it needs no
// test. The order of creation is also Qt's default tab order.
void Tmain::createControls() {
    ManualButton = button(tr("Remote"), clSilver, {696, 32, 120, 48}, this);
    TempheaterButton = button(tr("T heater [°C]"), clSilver, {696, 96, 120, 48}, this);
    UoutButton = button(tr("U [V]"), clSilver, {696, 160, 120, 48}, this);
    TempheaterEdit = spinEdit(18, 38, 0.01, 20, {832, 104, 141, 36}, this);
    UEdit = spinEdit(0, 3.2, 0.01, 1, {832, 168, 141, 36}, this);
    Tempheater = readout(tr("T heater="), {496, 104, 184, 36}, this);
    Uout = readout("U=", {496, 168, 184, 36}, this);
    T = readout("T=", {752, 232, 168, 36}, this);
    T0Edit = readout("T_out=", {752, 280, 168, 36}, this);
    poweredit = readout("U_power=", {320, 104, 168, 36}, this);
    mtimeedit = readout("t=0 s", {320, 168, 168, 36}, this);
    TimeEditbox = readout("t=0 s", {320, 680, 168, 36}, this);
    QuitButton = button(tr("Quit"), clOlive, {928, 16, 81, 43}, this);
    StartButton = button(tr("Start"), clSilver, {696, 344, 120, 48}, this);
    SaveButton = button(tr("Save"), clSilver, {844, 344, 120, 48}, this);
    RedrawButton = button(tr("ReLoad"), clSilver, {696, 408, 124, 46}, this);
    SaveimageButton = button(tr("Save image"), clSilver, {840, 408, 124, 46}, this);
    FitbaseButton = button(core::stepCaption(core::AnalysisStep::Baseline), clSilver, {844, 472, 120, 48}, this);
    FitlinButton = button(core::stepCaption(core::AnalysisStep::HeatingLine), clSilver, {844, 536, 120, 48}, this);
    FitexpButton = button(core::stepCaption(core::AnalysisStep::CoolingCurve), clSilver, {844, 600, 120, 48}, this);
    IntButton = button(core::stepCaption(core::AnalysisStep::Integral), clSilver, {844, 664, 120, 48}, this);
    // Beside "Fit base", where no other control stands in either mode.
    ResultsButton = button(tr("Results"), clSilver, {696, 472, 120, 48}, this);
    RButton = button(tr("R (Ohm)"), clSilver, {408, 32, 80, 48}, this);
    RButton->hide();
    REdit = spinEdit(0.0001, 10, 0.01, 4.7, {496, 40, 141, 36}, this);
    REdit->hide();
    createUncertaintyEdits();
    TempmaxEdit = spinEdit(core::TEMPMAX_LIMITS.MIN, core::TEMPMAX_LIMITS.MAX, 0.01, core::START_TEMPMAX, {8, 172, 128, 36}, this);
    TempminEdit = spinEdit(core::TEMPMIN_LIMITS.MIN, core::TEMPMIN_LIMITS.MAX, 0.01, core::START_TEMPMIN, {8, 679, 128, 36}, this);
    TimeEdit = spinEdit(0, 1000000, 0.1, core::START_TIMEMAX, {616, 680, 128, 36}, this);

    StatusLine = new QLabel(this);
    // Across the top, up to "Quit": room for a sentence and a folder's name.
    StatusLine->setGeometry(8, 4, 912, 24);
    setToolTips();
    // The controls' own names, so that they can be found by name (tests, accessibility).
    const std::pair<QObject*, const char*> names[] = {
        {ManualButton, "ManualButton"}, {TempheaterButton, "TempheaterButton"}, {UoutButton, "UoutButton"},
        {TempheaterEdit, "TempheaterEdit"}, {UEdit, "UEdit"}, {Tempheater, "Tempheater"}, {Uout, "Uout"},
        {T, "T"}, {T0Edit, "T0Edit"}, {poweredit, "poweredit"}, {mtimeedit, "mtimeedit"},
        {TimeEditbox, "TimeEditbox"}, {QuitButton, "QuitButton"}, {StartButton, "StartButton"},
        {SaveButton, "SaveButton"}, {RedrawButton, "RedrawButton"}, {SaveimageButton, "SaveimageButton"},
        {FitbaseButton, "FitbaseButton"}, {FitlinButton, "FitlinButton"}, {FitexpButton, "FitexpButton"},
        {IntButton, "IntButton"}, {ResultsButton, "ResultsButton"}, {RButton, "RButton"}, {REdit, "REdit"},
        {TempmaxEdit, "TempmaxEdit"}, {TempminEdit, "TempminEdit"}, {TimeEdit, "TimeEdit"},
        {StatusLine, "StatusLine"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));

    // Both timers are made stopped and repeat every 250 ms once started: Timer from the end of the
    // search, Timer1 from FormCreate(), whose first timeout stops it again.
    Timer = new QTimer(this);
    Timer->setInterval(250);
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Makes the uncertainty edits from one table. Each row refers to the member it fills, so assigning
// to e.edit sets uREdit and its fellows. In the row of R, the first caption starts at 8 and takes
// 50, its edit takes 82, so they end at 140 and the next caption starts at 142. The last two pairs
// reach from 645 to 919, across the place of ManualButton (696 to 816), so they suit only the mode
// in which hideLaboratory() hides that button.
void Tmain::createUncertaintyEdits() {
    struct Edit {
        FloatSpinEdit*& edit;
        const char* caption;
        double maximum;
        int decimals;
        const char* name;
        const char* tip;
        int x, captionWidth, editWidth; // in the row of R: three before it, two after it
    };
    const Edit edits[] = {
        {uREdit, QT_TR_NOOP("u(R) Ω"), core::MAX_U_R, 3, "uREdit", QT_TR_NOOP("Standard uncertainty of the heater resistance R, ohms; 0: R is exact"),
         8, 50, 82},
        {uUEdit, QT_TR_NOOP("u(U)/U"), U_FRACTION_MAX, 4, "uUEdit",
         QT_TR_NOOP("Relative standard uncertainty of the measured voltage, one scale for every reading: 0.005 for 0.5 %; 0: exact"),
         142, 50, 82},
        {uTEdit, QT_TR_NOOP("u(T) K"), core::MAX_U_T, 3, "uTEdit",
         QT_TR_NOOP("Standard uncertainty of a temperature difference read by the thermometer, K (its offset cancels); 0: exact"),
         276, 50, 82},
        {uTscaleEdit, QT_TR_NOOP("u(T)\nscale"), core::MAX_U_T_SCALE, 4, "uTscaleEdit",
         QT_TR_NOOP("Relative standard uncertainty of the thermometer's scale, shared by every temperature difference of both "
         "sensors: 0.002 for 0.2 %; it largely cancels between a calibration and a sample; 0: exact"),
         645, 54, 82},
        {uToffsetEdit, QT_TR_NOOP("u(T)\noffset K"), core::MAX_U_T, 3, "uToffsetEdit",
         QT_TR_NOOP("Standard uncertainty of the offset between the calorimeter's and the outside sensor, K; 0: exact"), 783, 54,
         82},
    };
    // uCaptions has room for five labels and is indexed in step with the table, so a sixth row
    // needs a larger array in the class too.
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        const Edit& e = edits[i];
        const int x = e.x;
        uCaptions[i] = new QLabel(tr(e.caption), this);
        uCaptions[i]->setGeometry(x, 40, e.captionWidth, 36);
        e.edit = spinEdit(0, e.maximum, 0.001, 0, {x + e.captionWidth, 40, e.editWidth, 36}, this);
        e.edit->setDecimals(e.decimals);
        e.edit->setObjectName(QLatin1String(e.name));
        e.edit->setToolTip(tr(e.tip) + tr("; the steps that follow take it in"));
        uCaptions[i]->setToolTip(e.edit->toolTip());
        uCaptions[i]->hide();
        e.edit->hide();
    }
}

// Whichever edit changed, all five are read and stored as one set, so that session_ holds what the
// row shows. It is connected to valueChanged, so a value set by the program can bring it here as
// well, unless the edit's signals are blocked.
void Tmain::instrumentUncertaintyChanged() {
    core::InstrumentUncertainties stated{uREdit->value(), uUEdit->value(), uTEdit->value()};
    stated.Tscale = uTscaleEdit->value();
    stated.Toffset = uToffsetEdit->value();
    session_.setInstruments(stated);
    showResults(); // the Results window says which results hold other ones
}

// A calibration kept in a file: the one in use from now on, and the stated uncertainties it
// took in back in their edits, so that the sample's ± hold what the calibration's did.
void Tmain::loadCalibration() {
    // An empty result leaves the edits and the chart as they are. Otherwise session_ takes the
    // stored uncertainties first, because showStatedUncertainties() reads them from there and not
    // from `stored`.
    const std::optional<core::StoredCalibration> stored = report_.loadCalibration();
    if (!stored) return;
    session_.setInstruments(stored->instruments);
    showStatedUncertainties();
    TempChart->redraw();
    showResults();
    showStatus(tr("The calibration %1 is in use.").arg(session_.calibrationSource(core::userDecimalPoint())));
}

// The stated uncertainties that the steps take in, in their edits.
void Tmain::showStatedUncertainties() {
    const core::InstrumentUncertainties& u = session_.instruments();
    const std::pair<FloatSpinEdit*, double> edits[] = {
        {uREdit, u.R}, {uUEdit, u.U}, {uTEdit, u.T}, {uTscaleEdit, u.Tscale}, {uToffsetEdit, u.Toffset}};
    for (const auto& [edit, value] : edits) {
        // Without the block, the first edit's valueChanged could run
        // instrumentUncertaintyChanged() while the other four still show their old values, and
        // that mixture would be stored in session_. The block covers this one edit and ends with
        // its pass of the loop.
        const QSignalBlocker quiet(edit); // shown, not edited
        edit->setValueWithItsDecimals(value);
    }
}

void Tmain::setToolTips() {
    const std::pair<QWidget*, const char*> tips[] = {
        {ManualButton, QT_TR_NOOP("Switch between the program's set-points (Remote) and the instrument's own knobs (Manual)")},
        {TempheaterButton, QT_TR_NOOP("Send the heater's target temperature from the edit beside it")},
        {UoutButton, QT_TR_NOOP("Switch the heater output voltage on (red) or off during a run")},
        {TempheaterEdit, QT_TR_NOOP("Target temperature of the heater, °C; Enter sends it")},
        {UEdit, QT_TR_NOOP("Heater output voltage, V; Enter sends it")},
        {Tempheater, QT_TR_NOOP("Temperature of the heater")},
        {Uout, QT_TR_NOOP("Heater output voltage")},
        {T, QT_TR_NOOP("Temperature of the calorimeter")},
        {T0Edit, QT_TR_NOOP("Outside temperature")},
        {poweredit, QT_TR_NOOP("Voltage of the power supply")},
        {mtimeedit, QT_TR_NOOP("Heating time of the latest sample")},
        {TimeEditbox, QT_TR_NOOP("Instrument time of the latest sample")},
        {QuitButton, QT_TR_NOOP("End the program, asking first to save an unsaved measurement (Ctrl+Q)")},
        {StartButton, QT_TR_NOOP("Start or stop recording a measurement")},
        {SaveButton, QT_TR_NOOP("Save the measurement to a file (Ctrl+S)")},
        {RedrawButton, QT_TR_NOOP("Load a measurement file (Ctrl+O)")},
        {SaveimageButton, QT_TR_NOOP("Save the chart with its results as a picture in the working directory (Ctrl+E)")},
        {FitbaseButton, QT_TR_NOOP("Fit a straight line to the drift before heating: press, place the markers, press again")},
        {FitlinButton, QT_TR_NOOP("Fit the heating line and compute the heat capacity C_p")},
        {FitexpButton, QT_TR_NOOP("Fit the exponential cooling curve and compute the heat-loss coefficient")},
        {IntButton, QT_TR_NOOP("Integrate the excess temperature and compute the released heat Q")},
        {ResultsButton, QT_TR_NOOP("Show every result with its uncertainty, the fits' residuals, and copy them (Ctrl+R)")},
        {RButton, QT_TR_NOOP("Resistance of the heater")},
        {REdit, QT_TR_NOOP("Heater resistance R in ohms, used for the heat capacity; Enter applies it")},
        {TempmaxEdit, QT_TR_NOOP("Highest temperature shown on the chart, °C; Enter applies it")},
        {TempminEdit, QT_TR_NOOP("Lowest temperature shown on the chart, °C; Enter applies it")},
        {TimeEdit, QT_TR_NOOP("Latest time shown on the chart, s; Enter applies it")},
    };
    for (const auto& [control, tip] : tips) control->setToolTip(tr(tip));
    // Comes after the loop above, since it reads each step button's translated tip back and adds
    // to it; the other way round, the loop would overwrite the addition.
    for (QWidget* step : {FitbaseButton, FitlinButton, FitexpButton, IntButton})
        step->setToolTip(step->toolTip() + tr(" (Enter: type the interval's times)"));
}

// Needs the controls, the chart and the helper objects to exist, and is to run once: Qt keeps
// duplicate connections, so after a second call one click would run its handler twice.
void Tmain::connectHandlers() {
    connect(Timer1, &QTimer::timeout, this, &Tmain::Timer1Timer);
    connect(Timer, &QTimer::timeout, this, &Tmain::TimerTimer);
    connect(return_, &InstrumentReturn::lookDue, this, &Tmain::ReturnTimerTimer);
    connect(ManualButton, &QPushButton::clicked, this, &Tmain::ManualButtonClick);
    connect(TempheaterButton, &QPushButton::clicked, this, &Tmain::TempheaterButtonClick);
    connect(TempheaterEdit, &FloatSpinEdit::enterPressed, this, &Tmain::TempheaterEditKeyPress);
    connect(TempheaterEdit, &FloatSpinEdit::mouseReleased, this, &Tmain::TempheaterEditMouseUp);
    connect(UoutButton, &QPushButton::clicked, this, &Tmain::UoutButtonClick);
    connect(UEdit, &FloatSpinEdit::valueChanged, this, &Tmain::UEditChange);
    connect(UEdit, &FloatSpinEdit::enterPressed, this, &Tmain::UEditKeyPress);
    connect(UEdit, &FloatSpinEdit::mouseReleased, this, &Tmain::UEditMouseUp);
    connect(StartButton, &QPushButton::clicked, this, &Tmain::StartButtonClick);
    connect(QuitButton, &QPushButton::clicked, this, &Tmain::QuitButtonClick);
    // R is applied at Enter, at a mouse release and when the focus leaves, but not at each change,
    // so a half-typed number does not reach session_. Enter followed by leaving the edit applies
    // the same value twice, which only stores it again and refreshes the results.
    connect(REdit, &FloatSpinEdit::enterPressed, this, &Tmain::REditKeyPress);
    connect(REdit, &FloatSpinEdit::mouseReleased, this, &Tmain::REditMouseUp);
    connect(REdit, &FloatSpinEdit::focusLost, this, &Tmain::REditExit);
    for (FloatSpinEdit* edit : {uREdit, uUEdit, uTEdit, uTscaleEdit, uToffsetEdit})
        connect(edit, &FloatSpinEdit::valueChanged, this, &Tmain::instrumentUncertaintyChanged);
    connect(SaveButton, &QPushButton::clicked, this, &Tmain::SaveButtonClick);
    connect(RedrawButton, &QPushButton::clicked, this, &Tmain::RedrawButtonClick);
    connect(SaveimageButton, &QPushButton::clicked, this, &Tmain::SaveimageButtonClick);
    connect(FitbaseButton, &QPushButton::clicked, this, &Tmain::FitbaseButtonClick);
    connect(FitlinButton, &QPushButton::clicked, this, &Tmain::FitlinButtonClick);
    connect(FitexpButton, &QPushButton::clicked, this, &Tmain::FitexpButtonClick);
    connect(IntButton, &QPushButton::clicked, this, &Tmain::IntButtonClick);
    // Enter on a focused step button: the press by keyboard, which asks the marker times.
    using core::AnalysisStep;
    const std::pair<ColorButton*, AnalysisStep> steps[] = {{FitbaseButton, AnalysisStep::Baseline},
                                                           {FitlinButton, AnalysisStep::HeatingLine},
                                                           {FitexpButton, AnalysisStep::CoolingCurve},
                                                           {IntButton, AnalysisStep::Integral}};
    // `step = step` gives the lambda its own copy: C++17 does not allow a structured binding to be
    // captured by name, and the table is gone by the time a key is pressed.
    for (const auto& [button, step] : steps)
        connect(button, &ColorButton::enterPressed, this, [this, step = step] { steps_->pressByKeyboard(step); });
    connect(ResultsButton, &QPushButton::clicked, this, &Tmain::ResultsButtonClick);
    connect(store_, &MeasurementStore::saved, this, [this](const QString& fileName) {
        showFileName(fileName);
        showResults();
    });
    connect(results_, &ResultsPresenter::calibrationChanged, this, [this](const QString& text) {
        TempChart->redraw();
        showStatus(text);
    });
    // Pressed in the Results window, it says there what it could not do.
    connect(results_, &ResultsPresenter::intervalsSuggested, this,
            [this] { results_->showSuggestionNote(steps_->suggestMarkers()); });
    connect(results_, &ResultsPresenter::reportRequested, this, [this](const QString& names) { report_.save(names); });
    connect(results_, &ResultsPresenter::printRequested, this, [this](const QString& names) { report_.print(names); });
    connect(results_, &ResultsPresenter::csvRequested, this, [this] { report_.exportCsv(); });
    connect(results_, &ResultsPresenter::refreshed, this, &Tmain::describeChart);
    connect(results_, &ResultsPresenter::calibrationSaveRequested, this, [this] { report_.saveCalibration(); });
    connect(results_, &ResultsPresenter::calibrationLoadRequested, this, &Tmain::loadCalibration);
    temperatureChart_.renderer.setAfterDraw([this](QPainter& painter, const QSize&) { return TempChartAfterDraw(painter); });
    connect(TempChart, &ChartWidget::markerDoubleClicked, this, &Tmain::TempChartMarkerDblClick);
    connect(TempChart, &ChartWidget::markerStepped, this, &Tmain::TempChartMarkerStep);
    if (instrument_) {
        connect(instrument_, &device::InstrumentChannel::trying, this, &Tmain::searchProgress);
        connect(instrument_, &device::InstrumentChannel::polled, this, &Tmain::instrumentPolled);
    }
    // Like R, the ranges are taken at Enter or a mouse release: typing 150 as the latest time does
    // not take the chart through 1 and 15. Unlike R, leaving the edit does not apply what was
    // typed.
    connect(TempmaxEdit, &FloatSpinEdit::enterPressed, this, &Tmain::SETTMAX);
    connect(TempmaxEdit, &FloatSpinEdit::mouseReleased, this, &Tmain::SETTMAX);
    connect(TempminEdit, &FloatSpinEdit::enterPressed, this, &Tmain::SETTMIN);
    connect(TempminEdit, &FloatSpinEdit::mouseReleased, this, &Tmain::SETTMIN);
    connect(TimeEdit, &FloatSpinEdit::enterPressed, this, &Tmain::SETTIMEMAX);
    connect(TimeEdit, &FloatSpinEdit::mouseReleased, this, &Tmain::SETTIMEMAX);
    // Where a button does the same work, the key calls the slot of its click, so both take one
    // path and ask the same questions. The shortcuts are children of the window and go with it.
    const std::pair<QKeySequence, void (Tmain::*)()> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), &Tmain::RedrawButtonClick},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &Tmain::SaveButtonClick},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), &Tmain::QuitButtonClick},
        {QKeySequence(Qt::CTRL | Qt::Key_E), &Tmain::SaveimageButtonClick},
        {QKeySequence(Qt::CTRL | Qt::Key_P), &Tmain::printReport},
        {QKeySequence(Qt::CTRL | Qt::Key_I), &Tmain::suggestIntervals},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &Tmain::ResultsButtonClick},
    };
    for (const auto& [keys, handler] : shortcuts) connect(new QShortcut(keys, this), &QShortcut::activated, this, handler);
}

void Tmain::FormCreate() {
    // The settings are read before Timer1 starts, so they are in place when its timeout asks the
    // questions, which happens once the event loop runs. In evaluation mode no search is started,
    // and so its callback does not start Timer.
    setAcceptDrops(true);
    INITVALUES();
    // The start-up questions come while the instrument is searched, not after the search.
    Timer1->start();
    if (!EVALUEB) search_->start();
}

void Tmain::INITVALUES() {
    // What the parameter file holds that is not taken as written is said, here and on
    // standard error.
    const QStringList problems = experiment_.readSettings(executablePath_);
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", qPrintable(problem));
    if (!problems.isEmpty()) notices_.warn(QStringLiteral("ParameterFileNotice"), problems.join('\n'));
    // Replaces the zeros the edits were made with by what session_ holds after the read. Otherwise
    // the user's first change of one edit would store zeros for the other four.
    showStatedUncertainties();
    if (EVALUEB) {
        arrangeForEvaluation();
        RButton->show();
        REdit->show();
        // No signal block is needed here: REdit's valueChanged is not connected, so setting it
        // does not call applyR().
        REdit->setValue(session_.R());
        for (QWidget* control : std::initializer_list<QWidget*>{uREdit, uUEdit, uTEdit, uTscaleEdit, uToffsetEdit})
            control->show();
        for (QLabel* caption : uCaptions) caption->show();
    }
}

void Tmain::Timer1Timer() {
    // Stopped first, because the timer repeats and the questions wait for the user: a tick 250 ms
    // later could ask them again on top of the open one.
    Timer1->stop();
    askStartupQuestions();
}

// A journal to recover and the working directory, one question after another: "Cannot
// connect to USB" waits until they are answered. Ctrl+Q, or closing the window, answers the
// open one as cancelled and asks no more; the program then quits as from the Quit button.
void Tmain::askStartupQuestions() {
    quitKey_.setQuestionsOpen(true);
    if (EVALUEB) hideLaboratory();
    offerRecovery();
    if (!quitKey_.quitAsked()) chooseWorkingDirectory();
    // Cleared before the quit below, because closeEvent() refuses to close the window while the
    // flag is set and would refuse a close that follows the quit as well.
    quitKey_.setQuestionsOpen(false);
    if (quitKey_.quitAsked()) QuitButtonClick();
}

// Evaluation mode: the connecting window and the laboratory's controls go.
void Tmain::hideLaboratory() {
    if (connectform_) connectform_->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{ManualButton, StartButton, TempheaterEdit, UEdit, poweredit})
        control->hide();
}

// One working directory for measurement files and pictures; cancelling keeps the
// directories beside the program.
void Tmain::chooseWorkingDirectory() {
    const QString chosen = dialogs_.chooseDirectory(
        tr("Folder for this session's measurements and pictures (Cancel keeps the program's)"),
        settings.OFFEREDDIRECTORY);
    // A quit asked for during the dialog counts before any folder it may still return. In either
    // case both directories stay as they were.
    if (quitKey_.quitAsked() || chosen.isEmpty()) return;
    settings.SAVEDIRECTORY = chosen + core::BBS;
    settings.IMAGEDIRECTORY = settings.SAVEDIRECTORY;
}

void Tmain::REditKeyPress() { applyR(); }

void Tmain::REditMouseUp() { applyR(); }

// A value typed and left counts too, so that "Fit linear" uses the R that is shown.
void Tmain::REditExit() { applyR(); }

// The R shown becomes the one the next "Fit linear" takes; the Results window says which
// results hold another.
void Tmain::applyR() {
    session_.setR(REdit->value());
    showResults();
}

// Asks the save question and ends the program; false when the user's save did not
// complete, so the measurement is kept and the program goes on.
bool Tmain::FormClose() {
    // Once the end is under way, a further call, such as a close event after the Quit button,
    // returns true without asking to save or sending RESET again.
    if (ending_) return true;
    // Asked before anything is stopped, so that a quit that is not carried through leaves the
    // search and the instrument as they were.
    if (!SAVEQUESTION()) return false;
    // A search still running would hold the device thread, and the program, until its end.
    return_->stop();
    cancelSearch();
    // Sent after the search is cancelled and flushed before quitRequested, so that the command is
    // not left waiting when the program ends. Without a link there is nothing to flush.
    send(QStringLiteral("RESET"));
    if (instrument_) instrument_->flush();
    // Set before the signal, because a directly connected slot runs inside `emit` and may close
    // the window, which leads back into this function.
    ending_ = true;
    emit quitRequested(0);
    return true;
}

void Tmain::QuitButtonClick() { FormClose(); }

void Tmain::closeEvent(QCloseEvent* event) {
    // Closed while a start-up question is open: the question counts as cancelled, and the
    // program quits once it has returned.
    if (quitKey_.questionsOpen()) {
        // FormClose() is not called from here, since the question is still running beneath this
        // event. askStartupQuestions() finds quitAsked() set once the question has returned, and
        // quits from there.
        quitKey_.quitFromModal();
        event->ignore();
        return;
    }
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

} // namespace gui
