// A static text. Like the classic label it sizes itself to its caption, and it can name the
// control it describes so that a screen reader announces that control by the caption.
#pragma once

#include <QLabel>

#include "vcl/Types.h"

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    String Caption() const { return text(); }
    void SetCaption(const String& caption);

    // When on (the default), width and height follow the caption in the label's font.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // The control this label describes: it takes the caption as its accessible name.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToCaption();

    bool autoSize_ = true;
};
