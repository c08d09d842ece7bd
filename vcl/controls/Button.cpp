#include "vcl/controls/Button.h"

#include <QKeyEvent>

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

void TButton::keyPressEvent(QKeyEvent* event) {
    // The focused button takes Enter (of the main keys or the keypad) as it takes Space, as
    // buttons do on the classic platform and in the desktop's other toolkits.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
