// "Schritt für Schritt …" (Ctrl+Shift+S) in the picture area's context menu and as the main
// window's shortcut: it opens a step window (StepWindow.h) for the square the main window shows.
// It stays disabled until the main window has drawn a square. Any number of step windows may be
// open at once, each for the square shown when it was opened; closing the main window closes
// them all.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <utility>

class QAction;
class QWidget;
class StepWindow;

class StepCommand : public QObject {
    Q_OBJECT

public:
    // The order and start number of the square the main window shows.
    using ShownSquare = std::function<std::pair<int, std::int32_t>()>;

    // Adds the command to the window's shortcuts; the form puts it in the picture's menu.
    StepCommand(QWidget& window, ShownSquare shown);
    ~StepCommand() override;

    QAction* const Action;

    // Opens a step window for the square shown, and returns it.
    StepWindow* Open();
    // The step windows open now.
    QList<StepWindow*> Windows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseAll();

    QWidget& window_;
    ShownSquare shown_;
    QList<QPointer<StepWindow>> windows_;
};
