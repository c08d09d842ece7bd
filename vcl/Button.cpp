#include "vcl/Button.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // A click that arrives without a mouse press (a keyboard shortcut, an accessibility
        // action) still moves the focus first, so focus-out handling runs before the handler.
        if (!hasFocus()) {
            setFocus(Qt::MouseFocusReason);
        }
        emit OnClick();
    });
}

String TButton::Caption() const {
    return text().replace("&&", "&");
}

void TButton::SetCaption(const String& caption) {
    setText(String(caption).replace("&", "&&"));
}
