// The drawing record itself: recording lines and texts, their boxes and bounds, and what the
// record holds. The merging of line rectangles is in LineMerging.cpp, the painting in
// DrawingReplay.cpp.
#include "vcl/picture/DrawingRecord.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <utility>

#include "vcl/picture/RecordBoxes.h"

namespace vcl {

namespace {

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

}  // namespace

DrawingRecord::DrawingRecord(const DrawingRecord& other)
    : ops_(other.ops_),
      paint_(other.paint_),
      openLines_(other.openLines_),
      nextOpenLine_(other.nextOpenLine_),
      lastOpenLine_(other.lastOpenLine_),
      lineColors_(other.lineColors_),
      slantedLines_(other.slantedLines_),
      texts_(other.texts_),
      styles_(other.styles_),
      lastStyle_(other.lastStyle_),
      bounds_(other.bounds_) {
    // The styles name their fonts by their place in the measurer: the same fonts in the same
    // order give the same places (the measurer holds each font once).
    for (std::size_t i = 0; i < other.measurer_.FontCount(); ++i) {
        [[maybe_unused]] const int index =
            measurer_.FontIndex(other.measurer_.Font(static_cast<int>(i)));
        Q_ASSERT(index == static_cast<int>(i));
    }
}

DrawingRecord::DrawingRecord(const DrawingRecord& other,
                             const std::function<QColor(QColor)>& recolour)
    : DrawingRecord(other) {
    for (QColor& color : lineColors_) {
        color = recolour(color);
    }
    for (TextStyle& style : styles_) {
        style.text = recolour(style.text);
        style.background = recolour(style.background);
    }
}

void DrawingRecord::Clear() {
    ops_.clear();
    paint_.clear();
    openLines_.fill(OpenLine{});
    nextOpenLine_ = 0;
    lastOpenLine_ = 0;
    shapedIndex_.clear();
    qsizetype kept = 0;
    for (const QHash<QString, int>& texts : shapedByText_) {
        kept += texts.size();
    }
    if (kept > kKeptTexts) {
        shaped_.clear();
        shapedByText_.clear();
    }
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

void DrawingRecord::Add(const Op& op, bool vertical) {
    ops_.push_back(op);
    if (op.kind == Kind::Rectangle) {
        AddRectangle(op.box, vertical, op.index);
    } else {
        paint_.push_back(op);
    }
    bounds_ = record::Unite(bounds_, op.box);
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
        Add({AxisAlignedBox(from, to, width), Kind::Rectangle, colorIndex}, from.x() == to.x());
        return;
    }
    const QPainterPath outline = SlantedOutline(from, to, width);
    const QRect box = outline.boundingRect().toAlignedRect();
    slantedLines_.push_back({outline, colorIndex});  // an implicitly shared copy
    Add({box, Kind::SlantedLine, static_cast<int>(slantedLines_.size() - 1)}, false);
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
         static_cast<int>(texts_.size() - 1)},
        false);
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
