/*
 * Keeps a label's size and its buddy's accessible name in step with the caption. The name is
 * handed over both when the caption changes and when the control is set, so the two calls may come
 * in either order.
 */
#include "vcl/Label.h"

#include <QEvent>
#include <QFontMetrics>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(const String& caption) {
    setText(caption);
    if (buddy() != nullptr) {
        buddy()->setAccessibleName(caption);
    }
    FitToCaption();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToCaption();
}

void TLabel::SetFocusControl(QWidget* control) {
    setBuddy(control);
    if (control != nullptr) {
        control->setAccessibleName(text());
    }
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitToCaption();
    }
}

void TLabel::FitToCaption() {
    if (!autoSize_) {
        return;
    }
    // Height is that of one line, whatever the caption holds.
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}
