// A push button. A click (by mouse, or Space while it has the focus) first takes the focus, so a
// field being edited has finished its editing, and then runs OnClick.
#pragma once

#include <QPushButton>
#include <functional>

#include "vcl/Types.h"

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    String Caption() const { return caption_; }
    // The caption is shown as it stands: an ampersand is a character, not an accelerator mark.
    void SetCaption(const String& caption);

    std::function<void()> OnClick;

private:
    String caption_;
};
