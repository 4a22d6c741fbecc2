// The main window for the keyboard and for screen readers: the names that every control
// reads out, the chart's description of what it shows, and in evaluation mode a tab order
// that follows the work, with the controls that the mode leaves without use out of it.
#include "gui/main_window.h"

#include "report/uncertainty_text.h"
#include "widgets/chart_widget.h"
#include "widgets/color_button.h"
#include "widgets/float_spin_edit.h"

#include <QLabel>
#include <QLineEdit>

namespace gui {

void Tmain::setAccessibleNames() {
    const std::pair<QWidget*, const char*> names[] = {
        {TempheaterEdit, QT_TR_NOOP("Heater target temperature, °C")},
        {UEdit, QT_TR_NOOP("Heater output voltage, V")},
        {Tempheater, QT_TR_NOOP("Heater temperature of the latest sample")},
        {Uout, QT_TR_NOOP("Heater output voltage of the latest sample")},
        {T, QT_TR_NOOP("Calorimeter temperature of the latest sample")},
        {T0Edit, QT_TR_NOOP("Outside temperature of the latest sample")},
        {poweredit, QT_TR_NOOP("Power-supply voltage of the latest sample")},
        {mtimeedit, QT_TR_NOOP("Heating time of the latest sample")},
        {TimeEditbox, QT_TR_NOOP("Instrument time of the latest sample")},
        {REdit, QT_TR_NOOP("Heater resistance R, ohms")},
        {uREdit, QT_TR_NOOP("Standard uncertainty of R, ohms")},
        {uUEdit, QT_TR_NOOP("Relative standard uncertainty of the voltage")},
        {uTEdit, QT_TR_NOOP("Standard uncertainty of a temperature difference, kelvin")},
        {uTscaleEdit, QT_TR_NOOP("Relative standard uncertainty of the thermometer's scale")},
        {uToffsetEdit, QT_TR_NOOP("Standard uncertainty of the sensors' offset, kelvin")},
        {TempmaxEdit, QT_TR_NOOP("Highest temperature shown on the chart, °C")},
        {TempminEdit, QT_TR_NOOP("Lowest temperature shown on the chart, °C")},
        {TimeEdit, QT_TR_NOOP("Latest time shown on the chart, s")},
        {TempChart, QT_TR_NOOP("Temperature chart")},
        {StatusLine, QT_TR_NOOP("Status")},
    };
    for (const auto& [control, name] : names) control->setAccessibleName(tr(name));
    describeChart();
}

void Tmain::describeChart() {
    const core::AnalysisState& state = session_.analysis();
    QStringList description{tr("The calorimeter's and the outside temperature against time, %1 samples")
                                .arg(session_.measurement().DATANUM)};
    for (const core::AnalysisStep step : {core::AnalysisStep::HeatingLine, core::AnalysisStep::CoolingCurve,
                                          core::AnalysisStep::Integral})
        if (state.ran[static_cast<int>(step)]) description << core::mainResultLine(step, state);
    const chart::ConstantLine& first = temperatureChart_.marker1;
    const chart::ConstantLine& second = temperatureChart_.marker2;
    if (first.isVisible())
        description << tr("markers at %1 s and %2 s; the arrow keys move the selected one")
                           .arg(first.position(), 0, 'f', 1)
                           .arg(second.position(), 0, 'f', 1);
    TempChart->setAccessibleDescription(description.join(QStringLiteral("; ")));
}

void Tmain::arrangeForEvaluation() {
    // Labels that look like buttons: they say what they label, and read as labels.
    const std::pair<ColorButton*, const char*> labels[] = {
        {RButton, QT_TR_NOOP("Labels the heater resistance R beside it")},
        {TempheaterButton, QT_TR_NOOP("Labels the heater temperature read-out beside it")},
        {UoutButton, QT_TR_NOOP("Labels the heater voltage read-out beside it")}};
    for (const auto& [label, tip] : labels) {
        label->setLabelOnly(true);
        label->setToolTip(tr(tip));
    }
    // The read-outs take the focus by a click (to copy a value), not by Tab.
    for (QLineEdit* readout : {Tempheater, Uout, T, T0Edit, poweredit, mtimeedit, TimeEditbox})
        readout->setFocusPolicy(Qt::ClickFocus);
    // The order of the work: load, state R and its uncertainties, the steps, their markers
    // on the chart, the window of the chart, the results, then keep them.
    const QWidget* chain[] = {RedrawButton, REdit,      uREdit,       uUEdit,          uTEdit,     uTscaleEdit,
                              uToffsetEdit, FitbaseButton, FitlinButton, FitexpButton, IntButton,  TempChart,
                              TempmaxEdit,  TempminEdit,   TimeEdit,     ResultsButton, SaveimageButton, SaveButton,
                              QuitButton};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget*>(chain[i]), const_cast<QWidget*>(chain[i + 1]));
}

} // namespace gui
