/*
 * Keeps an exact number, value_, behind a text field that shows it rounded. Typing, the arrows and
 * the setters all limit the number to the range, and a NaN ends at the minimum. Only typing and
 * the arrows emit valueChanged. While the user types the text is left alone, so it can differ from
 * value_ until showValue rewrites it.
 */
#include "widgets/float_spin_edit.h"

#include "base/number_format.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace gui {

FloatSpinEdit::FloatSpinEdit(double minimum, double maximum, double step, double value,
                             QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), step_(step), value_(minimum) {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(16);
    setFont(font);
    setKeyboardTracking(true);
    lineEdit()->installEventFilter(this);
    // textEdited is emitted for the user's edits only, not for setText. The rounded text from
    // showValue therefore never comes back through takeTypedText to replace the exact value.
    connect(lineEdit(), &QLineEdit::textEdited, this, &FloatSpinEdit::takeTypedText);
    connect(this, &QAbstractSpinBox::editingFinished, this, &FloatSpinEdit::showValue);
    setValue(value);
}

void FloatSpinEdit::setValue(double value) {
    // std::clamp would keep a NaN; a NaN value is held at the lower limit.
    value_ = value >= minimum_ ? std::min(value, maximum_) : minimum_;
    showValue();
}

void FloatSpinEdit::setValueWithItsDecimals(double value) {
    constexpr int MOST_DECIMALS = 9;
    int decimals = decimals_;
    // Adds decimals until the scaled value is whole within 1e-6, which absorbs binary rounding.
    // From 2 decimals, 0.00004 scales to 0.004, 0.04, 0.4, then 4, so it stops at 5.
    while (decimals < MOST_DECIMALS &&
           std::fabs(std::round(value * std::pow(10.0, decimals)) - value * std::pow(10.0, decimals)) > 1e-6)
        ++decimals;
    decimals_ = decimals;
    setValue(value);
}

void FloatSpinEdit::showValue() { lineEdit()->setText(core::formatFixed(value_, decimals_)); }

void FloatSpinEdit::takeTypedText(const QString& text) {
    if (const std::optional<double> typed = core::readTypedNumber(text)) {
        // With a maximum of 10, typing 25 stores 10 while the field still reads 25 until editing
        // finishes.
        value_ = *typed >= minimum_ ? std::min(*typed, maximum_) : minimum_;
        emit valueChanged();
    }
}

void FloatSpinEdit::stepBy(int steps) {
    // Steps from the exact value, not the shown one: 1.234 plus 0.1 gives 1.334, shown as 1.33.
    setValue(value_ + steps * step_);
    emit valueChanged();
}

QAbstractSpinBox::StepEnabled FloatSpinEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value_ < maximum_) enabled |= StepUpEnabled;
    if (value_ > minimum_) enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State FloatSpinEdit::validate(QString&, int&) const {
    // Anything may be typed; what is not a number leaves the value as it was.
    return QValidator::Acceptable;
}

void FloatSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class does not get this key, so the text is brought up to date here, before
        // listeners hear of it.
        showValue();
        emit enterPressed();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void FloatSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractSpinBox::mouseReleaseEvent(event);
    emit mouseReleased();
}

void FloatSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    emit focusLost();
}

bool FloatSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    // Releases over the text go to the line edit, not to mouseReleaseEvent. The event is passed
    // on, so clicking there works as usual.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) emit mouseReleased();
    return QAbstractSpinBox::eventFilter(watched, event);
}

} // namespace gui
