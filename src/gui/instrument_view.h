#pragma once
// What the instrument controls show and read, as a small view: the mode button's caption,
// the heater switch's face, the two set-point edits, and the words about the instrument
// (a message, a notice that stays until closed or hidden, the status line). The window's
// widgets stand behind it (WidgetInstrumentView); a test puts a fake in their place.

#include <QString>

#include <functional>

namespace gui {

class ColorButton;
class DialogService;
class FloatSpinEdit;
class Notices;

class InstrumentView {
  public:
    virtual ~InstrumentView() = default;
    // "Manual" or "Remote" on the mode button.
    virtual void showManual(bool manual) = 0;
    // The heater switch's face: red while the output voltage is on.
    virtual void showHeaterOn(bool on) = 0;
    // The heater's target temperature as its edit holds it, brought within the edit's range.
    virtual double targetTemperature() = 0;
    // The heater's output voltage as its edit holds it.
    virtual double outputVoltage() const = 0;
    // A message the user answers.
    virtual void say(const QString& text) = 0;
    // A notice named `name` that stays until closed or hidden; shown again with a new text.
    virtual void warn(const QString& name, const QString& text) = 0;
    virtual void hideNotice(const QString& name) = 0;
    // A short text on the status line.
    virtual void status(const QString& text) = 0;
};

// The window's controls, notices and dialogs as the instrument's view.
class WidgetInstrumentView : public InstrumentView {
  public:
    struct Controls {
        ColorButton& manual;    // "Remote" / "Manual"
        ColorButton& heater;    // "U [V]": the heater output on (red) or off
        FloatSpinEdit& target;  // the heater's target temperature, °C
        FloatSpinEdit& voltage; // the heater's output voltage, V
    };
    // Every part outlives the view.
    WidgetInstrumentView(const Controls& controls, Notices& notices, DialogService& dialogs,
                         std::function<void(const QString&)> status);

    void showManual(bool manual) override;
    void showHeaterOn(bool on) override;
    double targetTemperature() override;
    double outputVoltage() const override;
    void say(const QString& text) override;
    void warn(const QString& name, const QString& text) override;
    void hideNotice(const QString& name) override;
    void status(const QString& text) override;

  private:
    Controls controls_;
    Notices& notices_;
    DialogService& dialogs_;
    std::function<void(const QString&)> status_;
};

} // namespace gui
