// The area of a form that shows its recorded picture: a scroll area around a widget as large as
// the picture (from the origin to the far corner of what was drawn), which replays the record on
// every paint, clipped to the exposed part. Scroll bars appear only when the picture is larger
// than the area. At scroll position 0 and 100 % record coordinates are the area's own pixels.
//
// For reading a large picture:
// - Zoom in steps from 25 % to 400 % (Ctrl+Plus or Ctrl+=, Ctrl+Minus, Ctrl+0 back to 100 %,
//   anywhere in the window; Ctrl+wheel over the picture). The record is replayed under the
//   scale; the point under the pointer (wheel) or the centre (keys) stays in place. 100 % is
//   the start, and nothing keeps the zoom beyond the window's life.
// - While there is a picture, the area takes the focus by a click and by Tab; the arrow keys,
//   PageUp, PageDown, Home and End scroll it, and a frame inside its edge shows the focus.
// - Given a PictureTable, the area is a table to screen readers, and a tooltip over a cell's box
//   says what the cell is.
#pragma once

#include <QScrollArea>

#include "vcl/picture/DrawingRecord.h"
#include "vcl/picture/PictureTable.h"

namespace vcl {

class PictureView : public QScrollArea {
    Q_OBJECT

public:
    // How far the frame that shows the focus reaches in from the area's edge, over the picture.
    static constexpr int kFocusFrameWidth = 2;

    PictureView(const DrawingRecord& record, QWidget* parent);

    // The picture has changed: fit the picture widget to it and repaint. Recording calls this
    // once per operation; one queued update serves a whole batch.
    void PictureChanged();

    // Paints the picture widget now, before the event loop runs again.
    void RepaintNow();

    // The zoom in percent: one of 25, 33, 50, 67, 100, 150, 200, 300 and 400.
    int Zoom() const { return zoom_; }
    // Zooms to a step, keeping the picture point under anchor (viewport coordinates) in place.
    // A percentage that is no step changes nothing.
    void SetZoom(int percent, QPoint anchor);
    // One step in or out, or back to 100 %, about the centre of the area.
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    // Zooms to the largest step at which the whole picture shows in the area without scroll
    // bars (25 % when even that is too large), from the top left corner.
    void ZoomToWholePicture();

signals:
    // The zoom has changed to percent.
    void ZoomChanged(int percent);

public:
    // What the picture shows as a table; nothing (the default) leaves the area an unnamed, empty
    // table. The table must outlive the view or be reset first.
    void SetTable(const PictureTable* table);
    const PictureTable* Table() const { return table_; }

    // A point of the picture widget in record coordinates, and a record box in the picture
    // widget's coordinates, under the zoom.
    QPoint ToRecord(QPoint widgetPoint) const;
    QRect FromRecord(const QRect& box) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void FitToPicture();
    void StepZoom(int steps, QPoint anchor);
    double Scale() const { return zoom_ / 100.0; }

    const DrawingRecord& record_;
    const PictureTable* table_ = nullptr;
    QWidget* focusFrame_;
    bool changePending_ = false;
    int zoom_ = 100;
    int wheelDelta_ = 0;  // of the Ctrl+wheel, not yet a whole step
};

}  // namespace vcl
