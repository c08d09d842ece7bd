// The main window's commands for looking at the picture and finding one's way around: the zoom
// ("Vergrößern", "Verkleinern", "Originalgröße", "Ganzes Quadrat"), "Fenster an Quadrat
// anpassen", a line that shows the zoom, "Vollbild" (F11; Escape leaves it), "Tastenkürzel"
// (F1) and "Über Zifferon". The zoom keys themselves (Ctrl+Plus, Ctrl+Minus, Ctrl+0) are the
// picture area's own; the menu shows them.
#pragma once

#include <QObject>

class QAction;
class QWidget;
namespace vcl {
class PictureView;
}

class ViewCommands : public QObject {
    Q_OBJECT

public:
    // The commands on the window and its picture area; panel is the window's right-hand panel,
    // whose width the window keeps beside the picture.
    ViewCommands(QWidget& window, vcl::PictureView& area, const QWidget& panel);

    QAction* const ZoomInAction;
    QAction* const ZoomOutAction;
    QAction* const ResetZoomAction;
    QAction* const WholeSquareAction;
    QAction* const FitWindowAction;
    QAction* const ZoomLine;  // "Zoom: 100 %", disabled
    QAction* const FullScreenAction;
    QAction* const KeysAction;
    QAction* const AboutAction;

    // Resizes the window so that the whole picture shows at the current zoom without scroll
    // bars, within the screen's available area.
    void FitWindowToPicture();
    // Makes the window cover the screen, or gives it back the size, place and state (maximised
    // or not) it had.
    void ToggleFullScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* const leaveFullScreen_;  // Escape, while the window is full screen
    QWidget& window_;
    vcl::PictureView& area_;
    const QWidget& panel_;
    bool maximisedBefore_ = false;  // whether the window was maximised before full screen
};
