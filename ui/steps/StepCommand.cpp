/*
 * Offers one action that opens step windows and keeps track of those still open. Open() asks the
 * shown_ callback for the square at that moment, so a window opened earlier keeps its own. The
 * windows are held through QPointer, which turns null when one is deleted. They go when the main
 * window gets a close event or when this object is destroyed.
 */
#include "ui/steps/StepCommand.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include "ui/keys/KeyTable.h"
#include "ui/steps/StepWindow.h"

StepCommand::StepCommand(QWidget& window, ShownSquare shown)
    : Action(new QAction(MenuText("Schritt für Schritt …", KeyCommand::Steps), this)),
      window_(window),
      shown_(std::move(shown)) {
    Action->setShortcuts(KeyEntryOf(KeyCommand::Steps).keys);
    Action->setShortcutContext(Qt::WindowShortcut);
    Action->setEnabled(false);
    connect(Action, &QAction::triggered, this, [this] { Open(); });
    // A shortcut works only while its action belongs to a widget, so the window gets it directly,
    // whether or not a menu shows it.
    window_.addAction(Action);
    window_.installEventFilter(this);
}

StepCommand::~StepCommand() {
    // Deleted at once: no event loop may be left to delete them later.
    for (StepWindow* steps : Windows()) {
        delete steps;
    }
}

StepWindow* StepCommand::Open() {
    // Open() can also be called directly, so it checks the action itself; a caller must expect
    // nullptr.
    if (!Action->isEnabled()) {
        return nullptr;
    }
    const auto [rows, startNumber] = shown_();
    auto* steps = new StepWindow(rows, startNumber);
    // Drops the entries of windows deleted since the last call, so the list doesn't grow without
    // end.
    windows_.removeAll(nullptr);
    windows_.append(steps);
    steps->show();
    steps->raise();
    steps->activateWindow();
    return steps;
}

QList<StepWindow*> StepCommand::Windows() const {
    QList<StepWindow*> open;
    for (const QPointer<StepWindow>& steps : windows_) {
        if (steps) {
            open.append(steps.data());
        }
    }
    return open;
}

void StepCommand::CloseAll() {
    for (StepWindow* steps : Windows()) {
        steps->close();  // each deletes itself on closing
    }
    windows_.clear();
}

bool StepCommand::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Close) {
        // The main window is closing: its step windows go with it.
        CloseAll();
    }
    // Passes the event on, so the main window still handles its own closing.
    return QObject::eventFilter(watched, event);
}
