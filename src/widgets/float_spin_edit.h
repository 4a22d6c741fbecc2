#pragma once
// A numeric edit with up and down arrows that holds the exact value it was given, limited
// to its range, while it shows the value rounded to its decimals.

#include <QAbstractSpinBox>

namespace gui {

class FloatSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    FloatSpinEdit(double minimum, double maximum, double step, double value, QWidget* parent);

    // The value, as typed so far or as last set, limited to the range.
    double value() const { return value_; }
    // Stores value limited to the range and shows it.
    void setValue(double value);
    // The same, with as many decimals shown as the value needs (at most nine), never fewer
    // than before: a stated 0.00004 shows as such, not as 0.0000.
    void setValueWithItsDecimals(double value);

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double singleStep() const { return step_; }
    int decimals() const { return decimals_; }
    // The decimals shown (2 unless set); the value held stays exact.
    void setDecimals(int decimals) {
        decimals_ = decimals;
        showValue();
    }
    // The text area, where the user types.
    using QAbstractSpinBox::lineEdit;

    void stepBy(int steps) override;

signals:
    // Enter was pressed in the edit.
    void enterPressed();
    // A mouse button was released over the edit (text area or arrows).
    void mouseReleased();
    // The value changed, by typing or by the arrows.
    void valueChanged();
    // The edit lost the keyboard focus.
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    void takeTypedText(const QString& text);
    void showValue();

    double minimum_, maximum_, step_;
    double value_;
    int decimals_ = 2;
};

} // namespace gui
