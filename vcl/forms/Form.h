// A top-level window: caption, bounds, colour, font, and a canvas whose drawing the window keeps
// and replays on every paint. Its controls are created from its form description
// (vcl/forms/FormLoader.h); right-aligned panels stand at its right edge and the picture takes the
// rest of the window.
#pragma once

#include <QWidget>
#include <memory>

#include "vcl/Types.h"
#include "vcl/graphics/Canvas.h"
#include "vcl/graphics/Font.h"
#include "vcl/picture/DrawingRecord.h"

namespace vcl {
class PictureView;
}

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    String Caption() const { return windowTitle(); }
    void SetCaption(const String& caption) { setWindowTitle(caption); }

    // Position of the outer frame on the screen, and the outer size (frame included). The frame's
    // size is known once the window manager has framed the window; before that the outer size is
    // the client size plus the classic frame of 4 pixels a side and a 23-pixel caption. A size
    // smaller than the frame leaves an empty client area.
    int Left() const { return pos().x(); }
    int Top() const { return pos().y(); }
    void SetLeft(int left) { move(left, pos().y()); }
    void SetTop(int top) { move(pos().x(), top); }
    int Width() const { return width() + FrameExtra().width(); }
    int Height() const { return height() + FrameExtra().height(); }
    void SetWidth(int width);
    void SetHeight(int height);

    // The client area: the window's inside, where controls and the picture live.
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    // The form's colour and font. The window shows them through its palette and QFont, which
    // follow from these, and the form's canvas takes them over, as the classic form does.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // Draws onto the window. What is drawn is recorded and replayed on every paint, clipped to
    // what is exposed, in the order it was drawn.
    const std::unique_ptr<TCanvas> Canvas;

    // Erases the picture and repaints the window at once.
    void Repaint();

    // The free area left of right-aligned panels, which scrolls when the picture is larger.
    vcl::PictureView* PictureArea() const { return pictureView_; }
    const vcl::DrawingRecord& Picture() const { return record_; }

signals:
    // Emitted once the form is built from its description.
    void OnCreate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSize FrameExtra() const;
    void ApplyLook();
    void ArrangeControls();

    TColor color_ = clBtnFace;
    TFont font_;
    vcl::DrawingRecord record_;
    vcl::PictureView* pictureView_;
};
