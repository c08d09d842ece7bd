// A push button. A click (by mouse, or Space or Enter while it has the focus) first takes the
// focus, so a field being edited has finished its editing, and then emits OnClick. It is never a
// default button: Enter elsewhere in the window does not press it.
#pragma once

#include <QPushButton>

#include "vcl/Types.h"

class TButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TButton(QWidget* parent = nullptr);

    // The caption is shown as it stands: an ampersand is a character, not an accelerator mark,
    // so the button's text holds it doubled.
    String Caption() const;
    void SetCaption(const String& caption);

signals:
    void OnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
