// The area of a form that shows its recorded picture: a scroll area around a widget as large as
// the picture (from the origin to the far corner of what was drawn), which replays the record on
// every paint, clipped to the exposed part. Scroll bars appear only when the picture is larger
// than the area. At scroll position 0 record coordinates are the area's own pixels.
#pragma once

#include <QScrollArea>

#include "vcl/DrawingRecord.h"

namespace vcl {

class PictureView : public QScrollArea {
    Q_OBJECT

public:
    PictureView(const DrawingRecord& record, QWidget* parent);

    // The picture has changed: fit the picture widget to it and repaint. Recording calls this
    // once per operation; one queued update serves a whole batch.
    void PictureChanged();

    // Paints the picture widget now, before the event loop runs again.
    void RepaintNow();

private:
    void FitToPicture();

    const DrawingRecord& record_;
    bool changePending_ = false;
};

}  // namespace vcl
