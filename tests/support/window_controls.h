#pragma once
// The main window as its user meets it: its controls found by their object names, and
// the program's state that it shows (the session, the chart, the instrument's state, the
// settings in use). Tests and benchmarks read and work the window through this view, not
// through its members; a control that loses its name fails at once.

#include "widgets/chart_widget.h"
#include "widgets/color_button.h"
#include "widgets/float_spin_edit.h"
#include "gui/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

class WindowControls {
public:
    WindowControls(gui::Tmain& window, gui::ProgramState& state) : window(window), state(state) {}

    gui::Tmain& window;
    gui::ProgramState& state;
    operator gui::Tmain&() const { return window; }

    gui::ColorButton* ManualButton = find<gui::ColorButton>("ManualButton");
    gui::ColorButton* TempheaterButton = find<gui::ColorButton>("TempheaterButton");
    gui::ColorButton* UoutButton = find<gui::ColorButton>("UoutButton");
    gui::FloatSpinEdit* TempheaterEdit = find<gui::FloatSpinEdit>("TempheaterEdit");
    gui::FloatSpinEdit* UEdit = find<gui::FloatSpinEdit>("UEdit");
    QLineEdit* Tempheater = find<QLineEdit>("Tempheater");
    QLineEdit* Uout = find<QLineEdit>("Uout");
    QLineEdit* T = find<QLineEdit>("T");
    QLineEdit* T0Edit = find<QLineEdit>("T0Edit");
    QLineEdit* poweredit = find<QLineEdit>("poweredit");
    QLineEdit* mtimeedit = find<QLineEdit>("mtimeedit");
    QLineEdit* TimeEditbox = find<QLineEdit>("TimeEditbox");
    gui::ColorButton* QuitButton = find<gui::ColorButton>("QuitButton");
    gui::ColorButton* StartButton = find<gui::ColorButton>("StartButton");
    gui::ColorButton* SaveButton = find<gui::ColorButton>("SaveButton");
    gui::ColorButton* RedrawButton = find<gui::ColorButton>("RedrawButton");
    gui::ColorButton* SaveimageButton = find<gui::ColorButton>("SaveimageButton");
    gui::ColorButton* FitbaseButton = find<gui::ColorButton>("FitbaseButton");
    gui::ColorButton* FitlinButton = find<gui::ColorButton>("FitlinButton");
    gui::ColorButton* FitexpButton = find<gui::ColorButton>("FitexpButton");
    gui::ColorButton* IntButton = find<gui::ColorButton>("IntButton");
    gui::ColorButton* ResultsButton = find<gui::ColorButton>("ResultsButton");
    gui::ColorButton* RButton = find<gui::ColorButton>("RButton");
    QLabel* StatusLine = find<QLabel>("StatusLine");
    gui::FloatSpinEdit* REdit = find<gui::FloatSpinEdit>("REdit");
    gui::FloatSpinEdit* TempmaxEdit = find<gui::FloatSpinEdit>("TempmaxEdit");
    gui::FloatSpinEdit* TempminEdit = find<gui::FloatSpinEdit>("TempminEdit");
    gui::FloatSpinEdit* TimeEdit = find<gui::FloatSpinEdit>("TimeEdit");
    gui::FloatSpinEdit* uREdit = find<gui::FloatSpinEdit>("uREdit");
    gui::FloatSpinEdit* uUEdit = find<gui::FloatSpinEdit>("uUEdit");
    gui::FloatSpinEdit* uTEdit = find<gui::FloatSpinEdit>("uTEdit");
    gui::FloatSpinEdit* uTscaleEdit = find<gui::FloatSpinEdit>("uTscaleEdit");
    gui::FloatSpinEdit* uToffsetEdit = find<gui::FloatSpinEdit>("uToffsetEdit");
    gui::ChartWidget* TempChart = find<gui::ChartWidget>("TempChart");
    QTimer* Timer = find<QTimer>("Timer");
    QTimer* Timer1 = find<QTimer>("Timer1");
    QTimer* ReturnTimer = find<QTimer>("ReturnTimer");

    // The chart's series: the interval markers, the samples and the fitted curves.
    chart::ConstantLine& ChartConstantLine1 = state.chart.marker1;
    chart::ConstantLine& ChartConstantLine2 = state.chart.marker2;
    chart::PointSeries& TempChartLineSeries = state.chart.samples;
    chart::FunctionSeries& LinFuncSeries = state.chart.heatingLine;
    chart::FunctionSeries& ExpFuncSeries = state.chart.coolingCurve;
    chart::FunctionSeries& BaseFuncSeries = state.chart.baseline;

    core::EvaluationSession& session() const { return state.session; }
    // The visible window as the range edits set it.
    core::PlotWindow plotWindow() const { return {TempminEdit->value(), TempmaxEdit->value(), TimeEdit->value()}; }
    const device::DeviceState& device = state.device;
    const core::Settings& settings = state.settings;
    // Where the poll stood after its latest step, as the instrument's channel reported it
    // (laboratory mode; before a step, its start).
    core::PollPosition latestPoll() const {
        return polls_ && !polls_->isEmpty() ? qvariant_cast<device::PollReport>(polls_->last().at(0)).position
                                            : core::PollPosition{};
    }

private:
    std::unique_ptr<QSignalSpy> polls_ = [this] {
        auto* channel = window.findChild<device::InstrumentChannel*>(QStringLiteral("InstrumentChannel"));
        return channel ? std::make_unique<QSignalSpy>(channel, &device::InstrumentChannel::polled) : nullptr;
    }();

    template <class Control>
    Control* find(const char* name) const {
        auto* control = window.findChild<Control*>(QLatin1String(name));
        if (!control) qFatal("the window has no %s", name);
        return control;
    }
};
