#include "vcl/Form.h"

#include <QEvent>
#include <QPalette>
#include <algorithm>

#include "vcl/Colors.h"
#include "vcl/Panel.h"
#include "vcl/PictureView.h"

namespace {

// The frame the window had on the desktop it was designed for: 4 pixels on each side and a
// 23-pixel caption above the client area.
constexpr QSize kClassicFrameExtra{8, 27};

const char* const kTabOrderProperty = "TabOrder";

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window),
      Canvas(nullptr),
      canvas_(std::make_unique<TCanvas>(record_)),
      pictureView_(new vcl::PictureView(record_, this)) {
    Canvas = canvas_.get();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    pictureView_->lower();
    record_.OnChanged = [this] { pictureView_->PictureChanged(); };
    SetFont(font_);
    ApplyPalette();
    ArrangeControls();
}

TForm::~TForm() {
    record_.OnChanged = nullptr;
}

int TForm::Left() const {
    return pos().x();
}

int TForm::Top() const {
    return pos().y();
}

void TForm::SetLeft(int left) {
    move(left, pos().y());
}

void TForm::SetTop(int top) {
    move(pos().x(), top);
}

QSize TForm::FrameExtra() const {
    if (isVisible()) {
        return frameGeometry().size() - size();
    }
    return kClassicFrameExtra;
}

int TForm::Width() const {
    return width() + FrameExtra().width();
}

int TForm::Height() const {
    return height() + FrameExtra().height();
}

void TForm::SetWidth(int width) {
    SetClientWidth(width - FrameExtra().width());
}

void TForm::SetHeight(int height) {
    SetClientHeight(height - FrameExtra().height());
}

void TForm::SetClientWidth(int width) {
    resize(std::max(0, width), height());
}

void TForm::SetClientHeight(int height) {
    resize(width(), std::max(0, height));
}

void TForm::SetColor(TColor color) {
    color_ = color;
    Canvas->Brush.Color = color;
    ApplyPalette();
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    Canvas->Font = font;
    setFont(font.ToQFont());
    ApplyPalette();
}

void TForm::ApplyPalette() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color_));
    colours.setColor(QPalette::WindowText, ToQColor(font_.Color));
    setPalette(colours);
}

void TForm::Repaint() {
    // The scroll range follows once the next picture is drawn, so that redrawing a picture of
    // the same size keeps the scroll bars and the scroll position as they are.
    record_.Clear();
    pictureView_->viewport()->repaint();
}

const std::function<void()>* TForm::FindHandler(const String& name) const {
    for (const auto& [handlerName, handler] : handlers_) {
        if (handlerName == name) {
            return &handler;
        }
    }
    return nullptr;
}

void TForm::DeclareHandler(const String& name, std::function<void()> handler) {
    handlers_.emplace_back(name, std::move(handler));
}

void TForm::ArrangeControls() {
    // Right-aligned panels stack from the right edge inwards in the order they were created; the
    // picture takes what is left.
    int right = width();
    for (QObject* child : children()) {
        auto* panel = qobject_cast<TPanel*>(child);
        if (panel == nullptr || panel->Align() != alRight) {
            continue;
        }
        right -= panel->width();
        panel->setGeometry(right, 0, panel->width(), height());
        panel->raise();
    }
    pictureView_->setGeometry(0, 0, std::max(0, right), height());
    pictureView_->lower();
}

void TForm::ApplyTabOrder() {
    // Depth first: the controls of one parent in their TabOrder, each followed by its own.
    std::vector<QWidget*> order;
    auto visit = [&order](auto&& self, QWidget* parent) -> void {
        std::vector<QWidget*> controls;
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget->property(kTabOrderProperty).isValid()) {
                controls.push_back(widget);
            }
        }
        std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
            return a->property(kTabOrderProperty).toInt() < b->property(kTabOrderProperty).toInt();
        });
        for (QWidget* control : controls) {
            if ((control->focusPolicy() & Qt::TabFocus) != 0) {
                order.push_back(control);
            }
            self(self, control);
        }
    };
    visit(visit, this);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void TForm::SetTabOrder(QWidget* control, int order) {
    control->setProperty(kTabOrderProperty, order);
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeControls();
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        ArrangeControls();
    }
    return QWidget::event(event);
}
