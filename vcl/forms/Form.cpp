#include "vcl/forms/Form.h"

#include <QEvent>
#include <QPalette>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "vcl/controls/Panel.h"
#include "vcl/graphics/Colors.h"
#include "vcl/picture/PictureView.h"

namespace {

// The frame the window had on the desktop it was designed for: 4 pixels on each side and a
// 23-pixel caption above the client area.
constexpr QSize kClassicFrameExtra{8, 27};

// outer - frame, computed without overflow and never below 0.
int ClientPart(int outer, int frame) {
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{outer} - frame));
}

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window),
      Canvas(std::make_unique<TCanvas>(record_)),
      pictureView_(new vcl::PictureView(record_, this)) {
    setAutoFillBackground(true);
    record_.OnChanged = [this] { pictureView_->PictureChanged(); };
    ApplyLook();
    ArrangeControls();
}

TForm::~TForm() {
    record_.OnChanged = nullptr;
}

QSize TForm::FrameExtra() const {
    return isVisible() ? frameGeometry().size() - size() : kClassicFrameExtra;
}

void TForm::SetWidth(int width) {
    SetClientWidth(ClientPart(width, FrameExtra().width()));
}

void TForm::SetHeight(int height) {
    SetClientHeight(ClientPart(height, FrameExtra().height()));
}

void TForm::SetClientWidth(int width) {
    resize(std::max(0, width), height());
}

void TForm::SetClientHeight(int height) {
    resize(width(), std::max(0, height));
}

void TForm::SetColor(TColor color) {
    color_ = color;
    ApplyLook();
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    ApplyLook();
}

void TForm::ApplyLook() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, vcl::ToQColor(color_));
    colours.setColor(QPalette::WindowText, vcl::ToQColor(font_.Color));
    setPalette(colours);
    setFont(font_.ToQFont());
    Canvas->Font = font_;
    Canvas->Brush.Color = color_;
}

void TForm::Repaint() {
    // The picture area keeps its size until the next picture is recorded, so that redrawing a
    // picture of the same size keeps the scroll bars and the scroll position as they are.
    record_.Clear();
    pictureView_->RepaintNow();
}

void TForm::ArrangeControls() {
    // Right-aligned panels stack from the right edge inwards, the rightmost first, as they stand
    // now; the picture takes what is left.
    std::vector<TPanel*> aligned;
    for (TPanel* panel : findChildren<TPanel*>(Qt::FindDirectChildrenOnly)) {
        if (panel->Align() == alRight) {
            aligned.push_back(panel);
        }
    }
    std::stable_sort(aligned.begin(), aligned.end(),
                     [](const TPanel* a, const TPanel* b) { return a->x() > b->x(); });
    int right = width();
    for (TPanel* panel : aligned) {
        right -= panel->width();
        panel->setGeometry(right, 0, panel->width(), height());
    }
    pictureView_->setGeometry(0, 0, std::max(0, right), height());
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeControls();
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        ArrangeControls();
    }
    // The system colours follow the desktop's palette: clBtnFace and clWindowText take the new
    // palette's colours, in the window and in what the canvas draws from now on.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        Canvas->PaletteChanged();
        ApplyLook();
    }
    return QWidget::event(event);
}
