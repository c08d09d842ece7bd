#include "vcl/DrawingRecord.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vcl {

namespace {

// The union of two boxes, where an empty box adds nothing.
QRect Unite(const QRect& a, const QRect& b) {
    if (a.isEmpty()) {
        return b.isEmpty() ? QRect() : b;
    }
    return b.isEmpty() ? a : a | b;
}

// The pixels an axis-aligned line covers along its run: from `from` towards `to`, without `to`.
// Returns the first and last covered coordinate.
std::pair<int, int> Run(int from, int to) {
    return to > from ? std::pair{from, to - 1} : std::pair{to + 1, from};
}

// The pixel box of an axis-aligned line of the given width.
QRect AxisAlignedBox(QPoint from, QPoint to, int width) {
    const int across = -(width / 2);
    if (from.y() == to.y()) {
        const auto [left, right] = Run(from.x(), to.x());
        return QRect(QPoint(left, from.y() + across), QPoint(right, from.y() + across + width - 1));
    }
    const auto [top, bottom] = Run(from.y(), to.y());
    return QRect(QPoint(from.x() + across, top), QPoint(from.x() + across + width - 1, bottom));
}

// The outline of a line of that width through the centres of its end pixels, with flat ends.
QPainterPath SlantedOutline(QPoint from, QPoint to, int width) {
    const QPointF toCentre(0.5, 0.5);
    QPainterPath centreLine(QPointF(from) + toCentre);
    centreLine.lineTo(QPointF(to) + toCentre);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(centreLine);
}

// The device pixels an axis-aligned line's box covers under a scale: each edge rounded to the
// nearest pixel edge, and at least one pixel across, so that below 100 % no thin line vanishes
// and none is smeared over two half-covered pixels.
QRect DevicePixels(const QTransform& toDevice, const QRect& box) {
    const QRectF mapped = toDevice.mapRect(QRectF(box));
    const auto edge = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    const int left = edge(mapped.left());
    const int top = edge(mapped.top());
    const int right = std::max(edge(mapped.right()), left + 1);
    const int bottom = std::max(edge(mapped.bottom()), top + 1);
    return QRect(left, top, right - left, bottom - top);
}

// Under a scale the whole table is often in view, and its lines overlap: a table's row line is
// often recorded once per box, from that box to the far edge. A line whose device pixels lie
// within the line painted just before it, in the same colour, with nothing painted over that
// one since, would paint the same pixels again; it is left out.
class RepeatedLines {
public:
    bool Repeats(const QRect& pixels, int color) const {
        return color == color_ && last_.contains(pixels) && !paintedSince_.intersects(pixels);
    }
    void Painted(const QRect& pixels, int color) {
        last_ = pixels;
        color_ = color;
        paintedSince_ = QRect();
    }
    void PaintedOther(const QRect& pixels) { paintedSince_ |= pixels; }

private:
    QRect last_;
    int color_ = -1;
    QRect paintedSince_;
};

}  // namespace

void DrawingRecord::Clear() {
    ops_.clear();
    lineColors_.clear();
    slantedLines_.clear();
    texts_.clear();
    styles_.clear();
    lastStyle_ = -1;
    bounds_ = QRect();
    if (OnChanged) {
        OnChanged();
    }
}

void DrawingRecord::Add(const Op& op) {
    ops_.push_back(op);
    bounds_ = Unite(bounds_, op.box);
    if (OnChanged) {
        OnChanged();
    }
}

int DrawingRecord::LineColorIndex(QColor color) {
    const auto found = std::find(lineColors_.begin(), lineColors_.end(), color);
    if (found != lineColors_.end()) {
        return static_cast<int>(found - lineColors_.begin());
    }
    lineColors_.push_back(color);
    return static_cast<int>(lineColors_.size() - 1);
}

void DrawingRecord::AddLine(QPoint from, QPoint to, int width, QColor color) {
    width = std::max(width, 1);
    if (from == to) {
        return;
    }
    const int colorIndex = LineColorIndex(color);
    if (from.x() == to.x() || from.y() == to.y()) {
        Add({AxisAlignedBox(from, to, width), Kind::Rectangle, colorIndex});
        return;
    }
    QPainterPath outline = SlantedOutline(from, to, width);
    const QRect box = outline.boundingRect().toAlignedRect();
    slantedLines_.push_back({std::move(outline), colorIndex});
    Add({box, Kind::SlantedLine, static_cast<int>(slantedLines_.size() - 1)});
}

int DrawingRecord::AddText(QPoint topLeft, const String& text, const QFont& font, QColor textColor,
                           QColor background) {
    if (text.isEmpty()) {
        return 0;
    }
    const int style = StyleIndex(font, textColor, background);
    const int fontIndex = styles_[style].font;
    const int advance = std::max(measurer_.Advance(fontIndex, text), 0);
    texts_.push_back({text, style});
    Add({QRect(topLeft, QSize(advance, measurer_.Height(fontIndex))), Kind::Text,
         static_cast<int>(texts_.size() - 1)});
    return advance;
}

std::vector<DrawingRecord::Entry> DrawingRecord::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(ops_.size());
    for (const Op& op : ops_) {
        const bool isText = op.kind == Kind::Text;
        entries.push_back({isText, op.box, isText ? texts_[op.index].text : String()});
    }
    return entries;
}

void DrawingRecord::Replay(QPainter& painter, const QRect& clip) const {
    if (ops_.empty() || clip.isEmpty()) {
        return;
    }
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Under a scale (a zoomed view), lines are placed on whole device pixels here; the painter
    // fills the device box mapped back, whose edges it then meets exactly.
    const QTransform toDevice = painter.worldTransform();
    const bool scaled = toDevice.type() == QTransform::TxScale;
    const QTransform toRecord = scaled ? toDevice.inverted() : QTransform();
    RepeatedLines repeated;
    int penStyle = -1;  // the text style whose colour the painter's pen holds, if any
    int painterFont = -1;
    for (const Op& op : ops_) {
        if (!op.box.intersects(clip)) {
            continue;
        }
        if (scaled && op.kind != Kind::Rectangle) {
            repeated.PaintedOther(
                toDevice.mapRect(QRectF(op.box)).toAlignedRect().adjusted(-1, -1, 1, 1));
        }
        switch (op.kind) {
            case Kind::Rectangle:
                if (scaled) {
                    const QRect pixels = DevicePixels(toDevice, op.box);
                    if (!repeated.Repeats(pixels, op.index)) {
                        painter.fillRect(toRecord.mapRect(QRectF(pixels)), lineColors_[op.index]);
                        repeated.Painted(pixels, op.index);
                    }
                } else {
                    painter.fillRect(op.box & clip, lineColors_[op.index]);
                }
                break;
            case Kind::SlantedLine:
                painter.fillPath(slantedLines_[op.index].outline,
                                 lineColors_[slantedLines_[op.index].color]);
                break;
            case Kind::Text: {
                const TextItem& item = texts_[op.index];
                if (item.style != penStyle) {
                    const TextStyle& style = styles_[item.style];
                    if (style.font != painterFont) {
                        painter.setFont(measurer_.Font(style.font));
                        painterFont = style.font;
                    }
                    painter.setPen(style.text);
                    penStyle = item.style;
                }
                PaintText(painter, op.box, item);
                break;
            }
        }
    }
    painter.restore();
}

void DrawingRecord::PaintText(QPainter& painter, const QRect& box, const TextItem& item) const {
    const TextStyle& style = styles_[item.style];
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, style.background);
    painter.drawText(box.left(), box.top() + measurer_.Ascent(style.font), item.text);
    painter.restore();
}

int DrawingRecord::StyleIndex(const QFont& font, QColor textColor, QColor background) {
    const int fontIndex = measurer_.FontIndex(font);
    const auto matches = [&](const TextStyle& style) {
        return style.font == fontIndex && style.text == textColor && style.background == background;
    };
    if (lastStyle_ >= 0 && matches(styles_[lastStyle_])) {
        return lastStyle_;
    }
    const auto found = std::find_if(styles_.begin(), styles_.end(), matches);
    if (found != styles_.end()) {
        lastStyle_ = static_cast<int>(found - styles_.begin());
    } else {
        styles_.push_back({fontIndex, textColor, background});
        lastStyle_ = static_cast<int>(styles_.size() - 1);
    }
    return lastStyle_;
}

}  // namespace vcl
