#include "ui/view/ViewCommands.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/keys/KeyTable.h"
#include "ui/view/HelpWindows.h"
#include "vcl/picture/PictureView.h"

namespace {

// An action with a German text and, after a tab, its keys as a German keyboard names them
// (ui/keys/KeyTable.h).
QAction* MakeAction(QObject* parent, const char* text) {
    return new QAction(QString::fromUtf8(text), parent);
}
QAction* MakeAction(QObject* parent, const char* text, KeyCommand command) {
    return new QAction(MenuText(text, command), parent);
}

// The keys of the whole window for an action, from the table.
void GiveKey(QWidget& window, QAction* action, KeyCommand command) {
    action->setShortcuts(KeyEntryOf(command).keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
}

QString ZoomText(int percent) {
    return QStringLiteral("Zoom: %1 %").arg(percent);
}

}  // namespace

ViewCommands::ViewCommands(QWidget& window, vcl::PictureView& area, const QWidget& panel)
    : QObject(&window),
      ZoomInAction(MakeAction(this, "Vergrößern", KeyCommand::ZoomIn)),
      ZoomOutAction(MakeAction(this, "Verkleinern", KeyCommand::ZoomOut)),
      ResetZoomAction(MakeAction(this, "Originalgröße", KeyCommand::ResetZoom)),
      WholeSquareAction(MakeAction(this, "Ganzes Quadrat")),
      FitWindowAction(MakeAction(this, "Fenster an Quadrat anpassen")),
      ZoomLine(new QAction(ZoomText(area.Zoom()), this)),
      FullScreenAction(MakeAction(this, "Vollbild", KeyCommand::FullScreen)),
      KeysAction(MakeAction(this, "Tastenkürzel", KeyCommand::Keys)),
      AboutAction(MakeAction(this, "Über Zifferon")),
      leaveFullScreen_(new QAction(this)),
      window_(window),
      area_(area),
      panel_(panel) {
    // The zoom keys are the picture area's; these only show them.
    connect(ZoomInAction, &QAction::triggered, &area_, &vcl::PictureView::ZoomIn);
    connect(ZoomOutAction, &QAction::triggered, &area_, &vcl::PictureView::ZoomOut);
    connect(ResetZoomAction, &QAction::triggered, &area_, &vcl::PictureView::ResetZoom);
    connect(WholeSquareAction, &QAction::triggered, &area_, &vcl::PictureView::ZoomToWholePicture);
    connect(FitWindowAction, &QAction::triggered, this, &ViewCommands::FitWindowToPicture);
    ZoomLine->setEnabled(false);
    connect(&area_, &vcl::PictureView::ZoomChanged, ZoomLine,
            [this](int percent) { ZoomLine->setText(ZoomText(percent)); });
    connect(FullScreenAction, &QAction::triggered, this, &ViewCommands::ToggleFullScreen);
    connect(KeysAction, &QAction::triggered, this, [this] { ShowKeys(&window_); });
    connect(AboutAction, &QAction::triggered, this, [this] { ShowAbout(&window_); });
    GiveKey(window_, FullScreenAction, KeyCommand::FullScreen);
    GiveKey(window_, KeysAction, KeyCommand::Keys);
    // Escape leaves full screen; otherwise it is the fields' and the dialogs' own, so its key is
    // enabled only while the window is full screen.
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QAction::triggered, this, &ViewCommands::ToggleFullScreen);
    GiveKey(window_, leaveFullScreen_, KeyCommand::LeaveFullScreen);
    window_.installEventFilter(this);
}

bool ViewCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
        leaveFullScreen_->setEnabled(window_.isFullScreen());
    }
    return QObject::eventFilter(watched, event);
}

void ViewCommands::FitWindowToPicture() {
    if (window_.isFullScreen()) {
        return;
    }
    // The picture and, beyond its far edges, room for the frame that shows the area's focus, so
    // that the frame covers none of the table's lines.
    const int focusFrame = vcl::PictureView::kFocusFrameWidth;
    const QSize picture = area_.widget()->size() + QSize(focusFrame, focusFrame);
    QSize wanted(picture.width() + panel_.width(),
                 std::max(picture.height(), window_.minimumHeight()));
    wanted = wanted.expandedTo(window_.minimumSize());
    // Within the screen's available area, the window's frame included.
    if (const QScreen* screen = window_.screen()) {
        const QSize frame = window_.frameGeometry().size() - window_.size();
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame);
    }
    window_.resize(wanted);
}

void ViewCommands::ToggleFullScreen() {
    if (window_.isFullScreen()) {
        // Back to the state before: a maximised window stays maximised.
        if (maximisedBefore_) {
            window_.showMaximized();
        } else {
            window_.showNormal();
        }
    } else {
        maximisedBefore_ = window_.isMaximized();
        window_.showFullScreen();
    }
}
