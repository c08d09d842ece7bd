// A static text that sizes itself to its caption, as the classic label does. It can name the
// control it describes (FocusControl); Qt's buddy link then gives that control the caption as
// its accessible name.
#pragma once

#include <QLabel>

#include "vcl/Types.h"

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QWidget* FocusControl READ buddy WRITE setBuddy)

public:
    explicit TLabel(QWidget* parent = nullptr);

    String Caption() const { return text(); }
    void SetCaption(const String& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToCaption();
};
