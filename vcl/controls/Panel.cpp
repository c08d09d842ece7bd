/*
 * Sets up a raised panel and tells its parent when the alignment changes.
 */
#include "vcl/controls/Panel.h"

#include <QCoreApplication>
#include <QEvent>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TPanel::SetAlign(TAlign align) {
    if (align_ == align) {
        return;
    }
    align_ = align;
    // Let the parent re-arrange its controls.
    if (parentWidget() != nullptr) {
        // sendEvent delivers at once, so the event can live on the stack and the parent has
        // handled it before SetAlign returns.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(parentWidget(), &request);
    }
}
