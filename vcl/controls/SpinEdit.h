// A numeric input field with up and down buttons. Unlike QSpinBox it takes any text the user
// types or pastes, letters included, and reads a number out of that text only when asked:
//
// - Value reads the text as a decimal integer (surrounding white space, an optional + or -
//   sign, ASCII digits, nothing else). Text that is no integer reads as MinValue; a number
//   outside the bounds, however many digits it has, reads as the nearer bound. So Value is
//   always within [MinValue, MaxValue], even while the field is still being edited.
// - The field takes a text of any length; a long pasted text is never cut short.
// - SetValue clamps into the bounds and shows the number as plain decimal text.
// - When the field loses the focus, a text that is an integer outside the bounds is replaced by
//   the nearer bound. Any other text (an in-range number as typed, such as "+20" or " 20 ", or
//   a text that is no integer) is left exactly as it is. A context menu popping up over the
//   field does not count as leaving it.
// - The up and down buttons, the Up and Down keys, PageUp and PageDown and the mouse wheel add
//   or subtract Increment (PageUp/PageDown and Ctrl+wheel ten times Increment) to Value,
//   clamped to the bounds, and show the result as decimal text. Both directions stay enabled at
//   the bounds, where a step is a no-op that just shows the bound as decimal text.
//
// Defaults: MinValue 0, MaxValue 100, Increment 1, Value 0.
#pragma once

#include <QAbstractSpinBox>

#include "vcl/Types.h"

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    // The names Qt's accessibility bridge asks a spin box for, so that screen readers announce
    // the number and its range.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int maximum READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int stepSize READ Increment WRITE SetIncrement)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int value);

    // Changing a bound past the other one moves that one along: SetMinValue above MaxValue
    // raises MaxValue to it, SetMaxValue below MinValue lowers MinValue to it. A shown integer
    // that falls outside the new bounds is replaced by the nearer bound at once.
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);

    // A step of less than 1 is ignored, as QSpinBox ignores a negative single step.
    int Increment() const { return increment_; }
    void SetIncrement(int value);

    // What the field shows, exactly as typed.
    String Text() const;

signals:
    // Return or keypad Enter was pressed in the field, after it brought a number outside its
    // bounds to the nearer bound, as it does when it loses the focus.
    void Entered();

public:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowNumber(int value);
    void ClampShownNumber();
    QSize HintForTextHeight(int textHeight) const;

    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
};
