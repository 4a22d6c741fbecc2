// Saving and reloading measurements.
#include "gui/main_window.h"

#include "core/measurement_file.h"
#include "core/number_format.h"
#include "gui/dialog_service.h"
#include "gui/float_spin_edit.h"

#include <QFileInfo>
#include <QLineEdit>

namespace gui {

// Lets the user choose a file and writes the measurement; false when the dialog was
// cancelled or the file could not be written (the measurement then stays unsaved).
bool Tmain::SAVEFILEP() {
    const QString fileName = dialogs_.saveFile(settings.SAVEDIRECTORY);
    if (fileName.isEmpty()) return false;
    const QString problem = core::writeMeasurementFile(fileName, session_.R(), session_.measurement());
    if (!problem.isEmpty()) {
        dialogs_.message(problem);
        return false;
    }
    session_.measurement().SAVEREQUEST = false;
    showFileName(fileName);
    return true;
}

// The window title names the measurement's file; the plain title stays until one is loaded.
void Tmain::showFileName(const QString& fileName) {
    setWindowTitle(QStringLiteral("Calorimetry — ") + QFileInfo(fileName).fileName());
}

// Offers to save an unsaved measurement before it is discarded. No discards it; false
// when the user chose to save and the save did not complete, so the caller must not go on.
bool Tmain::SAVEQUESTION() {
    if (!session_.measurement().SAVEREQUEST) return true;
    if (dialogs_.question(QStringLiteral("Save"), QStringLiteral("Measurement is not saved! Save?")) &&
        !SAVEFILEP())
        return false;
    session_.measurement().SAVEREQUEST = false;
    return true;
}

void Tmain::SaveButtonClick() { SAVEFILEP(); }

void Tmain::RedrawButtonClick() {
    if (session_.measurement().RUNNING) return;
    if (!SAVEQUESTION()) return;
    const QString fileName = dialogs_.openFile(settings.SAVEDIRECTORY);
    if (fileName.isEmpty()) return;
    for (chart::Series* curve : std::initializer_list<chart::Series*>{&BaseFuncSeries, &LinFuncSeries, &ExpFuncSeries})
        curve->setVisible(false);
    LOADDRAW(fileName);
}

void Tmain::LOADDRAW(const QString& fileName) {
    endSelections();
    const core::LoadResult loaded = session_.load(fileName);
    if (!loaded.loaded) {
        dialogs_.message(loaded.problem);
        return;
    }
    if (loaded.R) REdit->setValue(session_.R());
    showFileName(fileName);

    // An empty measurement keeps the ranges and read-outs of the chart as they are.
    const bool empty = session_.measurement().DATANUM == 0;
    MINMAX();
    if (!empty) {
        TimeEdit->setValue(core::TIMEMAX(session_.measurement()));
        TempChart->setAxisMax(ChartWidget::BOTTOM_AXIS, TimeEdit->value());
    }
    session_.markers().setDefaults(TempChart->axis(ChartWidget::BOTTOM_AXIS).max);
    TempChartLineSeries.clear();
    REDRAW();

    if (EVALUEB && !empty) {
        session_.measurement().CURDATA = session_.measurement().last();
        showReadouts(session_.measurement().CURDATA);
        mtimeedit->setText("t=" + core::formatFixed(session_.measurement().CURDATA.MTIME, 1) + " s");
    }
    if (!loaded.problem.isEmpty()) dialogs_.message(loaded.problem);
}

void Tmain::showReadouts(const core::DATA_T& sample) {
    Tempheater->setText("T heater=" + core::formatFixed(sample.TC, 3) + " °C");
    Uout->setText("U=" + core::formatFixed(sample.UOUT, 3) + " V");
    T->setText("T=" + core::formatFixed(sample.T, 3) + " °C");
    T0Edit->setText("T_out=" + core::formatFixed(sample.T_OUT, 3) + " °C");
    poweredit->setText("U_power=" + core::formatFixed(sample.POWER, 3) + " V");
    TimeEditbox->setText("t=" + core::formatFixed(sample.MTIME, 1) + " s");
}

} // namespace gui
