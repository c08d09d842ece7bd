// A raised panel that holds other controls; with Align alRight it keeps its width and fills its
// parent's height at the parent's right edge.
#pragma once

#include <QFrame>

#include "vcl/Types.h"

class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    TAlign Align() const { return align_; }
    // The form places aligned panels (see TForm::ArrangeControls).
    void SetAlign(TAlign align);

private:
    TAlign align_ = alNone;
};
