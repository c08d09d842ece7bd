// A top-level window: caption, bounds, colour, font, a canvas whose drawing the window keeps and
// replays on every paint, and the components and handlers that its form description binds.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "vcl/Canvas.h"
#include "vcl/DrawingRecord.h"
#include "vcl/Font.h"
#include "vcl/Types.h"

namespace vcl {
class PictureView;
}

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    String Caption() const { return windowTitle(); }
    void SetCaption(const String& caption) { setWindowTitle(caption); }

    // Position of the outer frame on the screen, and the outer size (frame included). The frame's
    // size is known once the window manager has framed the window; before that the outer size is
    // the client size plus the classic frame of 4 pixels a side and a 23-pixel caption.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);

    // The client area: the window's inside, where controls and the picture live.
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    std::function<void()> OnCreate;

    // Draws onto the window. What is drawn is recorded and replayed on every paint, clipped to
    // what is exposed, in the order it was drawn.
    TCanvas* Canvas;

    // Erases the picture and repaints the window at once.
    void Repaint();

    // The free area left of right-aligned controls, which scrolls when the picture is larger.
    vcl::PictureView* PictureArea() const { return pictureView_; }
    const vcl::DrawingRecord& Picture() const { return record_; }

    // What the form description binds by name.
    struct ComponentSlot {
        String name;
        const char* className;
        std::function<bool(QWidget*)> bind;  // false when the widget is of another class
        bool bound = false;
    };
    std::vector<ComponentSlot>& ComponentSlots() { return components_; }
    const std::function<void()>* FindHandler(const String& name) const;

    // Places right-aligned children and the picture area after a change of size or alignment.
    void ArrangeControls();
    // Makes the keyboard order follow the controls' TabOrder, parents before their children.
    void ApplyTabOrder();
    static void SetTabOrder(QWidget* control, int order);

protected:
    // Declares a component field that the description must fill with a control of class T.
    template <class T>
    void DeclareComponent(const String& name, T*& field) {
        field = nullptr;
        components_.push_back({name, T::staticMetaObject.className(), [&field](QWidget* widget) {
                                   field = qobject_cast<T*>(widget);
                                   return field != nullptr;
                               }});
    }
    // Declares a handler that the description can name (OnCreate = FormCreate, ...).
    void DeclareHandler(const String& name, std::function<void()> handler);

    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ApplyPalette();
    QSize FrameExtra() const;

    TColor color_ = clBtnFace;
    TFont font_;
    vcl::DrawingRecord record_;
    std::unique_ptr<TCanvas> canvas_;
    vcl::PictureView* pictureView_;
    std::vector<ComponentSlot> components_;
    std::vector<std::pair<String, std::function<void()>>> handlers_;
};
