#include "vcl/picture/DrawingRecord.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vcl {

namespace {

// The union of two boxes, where an empty box adds nothing.
inline QRect Unite(const QRect& a, const QRect& b) {
    if (a.isEmpty()) {
        return b.isEmpty() ? QRect() : b;
    }
    if (b.isEmpty()) {
        return a;
    }
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// Whether two boxes share a pixel; QRect::intersects, written out for the recording's inner loop.
inline bool Meet(const QRect& a, const QRect& b) {
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() &&
           a.top() <= b.bottom() && b.top() <= a.bottom();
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
// one since, would paint the same pixels again; it is left out where painting a pixel again in
// its colour leaves it as it is (an opaque colour, painted opaquely), as Replay decides.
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

// Whether glyph runs drawn with their line's top at (0, lineTop) of a box of that size, as a
// text's kept glyphs are, put ink only inside the box. Found by drawing them once onto a scratch
// image with a wide margin, in the painter's render hints and at the same sub-pixel offset.
bool InkInsideBox(const QList<QGlyphRun>& runs, QSize box, qreal lineTop, const QPainter& like) {
    const int margin = std::max(box.height(), 4);
    QImage scratch(box + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setRenderHints(like.renderHints());
    painter.setPen(Qt::black);
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun(QPointF(margin, margin + lineTop), run);
    }
    painter.end();
    const QRect inside(QPoint(margin, margin), box);
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(pixels[x]) != 0 && !inside.contains(x, y)) {
                return false;
            }
        }
    }
    return true;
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
    bounds_ = Unite(bounds_, op.box);
    if (OnChanged) {
        OnChanged();
    }
}

// Merging a line rectangle R into an earlier rectangle Q of the same colour, on the same line and
// touching or overlapping it along the line, paints Q | R at Q's place in the order instead of R
// at the end. That moves all of R's pixels earlier, past every operation painted between Q and
// now: the pixels are the same exactly when none of those operations paints into R, except
// rectangles of R's own colour, which leave R's pixels in that colour either way. So each open
// line keeps the union of the boxes of the operations painted after it (other than rectangles
// of its colour), extended as far as the last attempt, and R is merged only when that union
// misses R; otherwise R is painted as it is and becomes the line's open rectangle. Boxes are
// conservative (a slanted line's box holds its pixels), so this errs only towards not merging.
// In a translucent colour a pixel is blended once for every rectangle that covers it, so R is
// merged only where it does not overlap Q, only touches it: every pixel is then blended as often
// as before, and blending the same colour again gives the same whichever comes first.
// When a rectangle grows, the open lines before it that have already taken its box in get the
// new part too. A few lines are kept open at a time, the oldest making room for a new one; a
// table drawn row by row and column by column needs one at a time.
void DrawingRecord::AddRectangle(const QRect& box, bool vertical, int color) {
    const int acrossFirst = vertical ? box.left() : box.top();
    const int acrossLast = vertical ? box.right() : box.bottom();
    const auto onThisLine = [&](const OpenLine& line) {
        return line.acrossFirst == acrossFirst && line.acrossLast == acrossLast &&
               line.color == color && line.vertical == vertical;
    };
    // The line of the last rectangle first: a table draws a line's segments one after another.
    OpenLine* slot = onThisLine(openLines_[lastOpenLine_]) ? &openLines_[lastOpenLine_] : nullptr;
    for (std::size_t i = 0; slot == nullptr && i < kOpenLines; ++i) {
        if (onThisLine(openLines_[i])) {
            slot = &openLines_[i];
        }
    }
    if (slot != nullptr && MergeInto(*slot, box)) {
        lastOpenLine_ = static_cast<std::size_t>(slot - openLines_.data());
        return;
    }
    if (slot == nullptr) {
        slot = &openLines_[nextOpenLine_];
        nextOpenLine_ = (nextOpenLine_ + 1) % kOpenLines;
    }
    lastOpenLine_ = static_cast<std::size_t>(slot - openLines_.data());
    paint_.push_back({box, Kind::Rectangle, color});
    *slot = {vertical, acrossFirst, acrossLast, color, paint_.size() - 1, paint_.size(), QRect()};
}

bool DrawingRecord::MergeInto(OpenLine& line, const QRect& box) {
    QRect& target = paint_[line.paint].box;
    const bool oneRun = line.vertical
                            ? box.top() <= target.bottom() + 1 && box.bottom() >= target.top() - 1
                            : box.left() <= target.right() + 1 && box.right() >= target.left() - 1;
    if (!oneRun) {
        return false;
    }
    const bool translucent = lineColors_[static_cast<std::size_t>(line.color)].alpha() < 255;
    const bool overlaps = line.vertical
                              ? box.top() <= target.bottom() && box.bottom() >= target.top()
                              : box.left() <= target.right() && box.right() >= target.left();
    if (translucent && overlaps) {
        return false;
    }
    const std::size_t end = paint_.size();
    for (; line.scanned < end; ++line.scanned) {
        const Op& op = paint_[line.scanned];
        if (op.kind != Kind::Rectangle || op.index != line.color) {
            line.coveredSince = Unite(line.coveredSince, op.box);
        }
    }
    if (Meet(line.coveredSince, box)) {
        return false;
    }
    const bool inside = line.vertical
                            ? box.top() >= target.top() && box.bottom() <= target.bottom()
                            : box.left() >= target.left() && box.right() <= target.right();
    if (inside) {
        return true;
    }
    for (OpenLine& other : openLines_) {
        if (other.color >= 0 && other.color != line.color && other.paint < line.paint &&
            other.scanned > line.paint) {
            other.coveredSince = Unite(other.coveredSince, box);
        }
    }
    target = Unite(target, box);
    return true;
}

std::size_t DrawingRecord::LineRectangleCount() const {
    return static_cast<std::size_t>(std::count_if(
        paint_.begin(), paint_.end(), [](const Op& op) { return op.kind == Kind::Rectangle; }));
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
    QPainterPath outline = SlantedOutline(from, to, width);
    const QRect box = outline.boundingRect().toAlignedRect();
    slantedLines_.push_back({std::move(outline), colorIndex});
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

void DrawingRecord::Replay(QPainter& painter, const QRect& clip) const {
    if (paint_.empty() || clip.isEmpty()) {
        return;
    }
    // Where the clip set here is the painter's only one, each text narrows it to its box and
    // sets it back, which is cheaper than saving and restoring the painter for every text.
    const bool clipIsOwn = !painter.hasClipping();
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Under a scale (a zoomed view), lines are placed on whole device pixels here; the painter
    // fills the device box mapped back, whose edges it then meets exactly.
    const QTransform toDevice = painter.worldTransform();
    const bool scaled = toDevice.type() == QTransform::TxScale;
    const QTransform toRecord = scaled ? toDevice.inverted() : QTransform();
    // Whether painting a pixel again in an opaque colour leaves it as it is.
    const bool repaintKeeps = painter.opacity() >= 1.0 &&
                              painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    // The merged rectangles paint what their segments would only where a device pixel is a
    // record pixel: under a scale each segment's edges are rounded and it keeps at least one
    // pixel, so that a merged rectangle may end a pixel short of its last segment, or move a
    // pixel that a segment takes from a text beside it to before that text. Nor where painting
    // an opaque colour twice differs from painting it once. There the lines are painted as
    // recorded; under a scale, lines that repeat the one before are still left out.
    const bool merged = toDevice.type() <= QTransform::TxTranslate && repaintKeeps;
    RepeatedLines repeated;
    int penStyle = -1;  // the text style whose colour the painter's pen holds, if any
    int painterFont = -1;
    for (const Op& op : merged ? paint_ : ops_) {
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
                    const bool keeps = repaintKeeps && lineColors_[op.index].alpha() == 255;
                    if (!keeps || !repeated.Repeats(pixels, op.index)) {
                        painter.fillRect(toRecord.mapRect(QRectF(pixels)), lineColors_[op.index]);
                        repeated.Painted(pixels, op.index);
                    }
                } else {
                    PaintLineRectangle(painter, op.box, clip, lineColors_[op.index]);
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
                PaintText(painter, op.box, op.index, clipIsOwn ? &clip : nullptr);
                break;
            }
        }
    }
    painter.restore();
}

// An axis-aligned line, merged or not, is exactly its pixel box.
void DrawingRecord::PaintLineRectangle(QPainter& painter, const QRect& box, const QRect& clip,
                                       QColor color) {
    painter.fillRect(box & clip, color);
}

void DrawingRecord::PaintText(QPainter& painter, const QRect& box, int text,
                              const QRect* ownClip) const {
    const TextItem& item = texts_[text];
    const TextStyle& style = styles_[item.style];
    const QPoint baseline(box.left(), box.top() + measurer_.Ascent(style.font));
    const ShapedText* shaped = Shaped(painter, text, box.size());
    const QPointF lineTop =
        shaped != nullptr ? QPointF(baseline.x(), baseline.y() - shaped->lineAscent) : QPointF();
    // A text paints exactly its box. Glyphs whose ink stays inside the box need no clip, which
    // saves the two clip changes that cost most of a text's painting.
    const bool clipped = shaped == nullptr || !shaped->inkInsideBox;
    if (clipped && ownClip != nullptr) {
        painter.setClipRect(box & *ownClip, Qt::ReplaceClip);
    } else if (clipped) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    painter.fillRect(box, style.background);
    if (shaped != nullptr) {
        for (const QGlyphRun& run : shaped->runs) {
            painter.drawGlyphRun(lineTop, run);
        }
    } else {
        painter.drawText(baseline, item.text);
    }
    if (clipped && ownClip != nullptr) {
        painter.setClipRect(*ownClip, Qt::ReplaceClip);
    } else if (clipped) {
        painter.restore();
    }
}

// The glyphs of a text laid out as one line in the painter's font, which are the glyphs and
// positions that drawText shapes for it in the painter's layout direction, or null where the
// text is to be drawn as text: on its first paint, and wherever the kept glyphs would not be
// exact. They are for painting onto a raster through at most a translation, in the direction
// they were laid out in; anything else (a scaled painter, SVG or PDF,
// which also want the characters) gets the text drawn as text.
const DrawingRecord::ShapedText* DrawingRecord::Shaped(QPainter& painter, int text,
                                                       QSize box) const {
    if (painter.paintEngine()->type() != QPaintEngine::Raster ||
        painter.deviceTransform().type() > QTransform::TxTranslate) {
        return nullptr;
    }
    if (shapedIndex_.size() < texts_.size()) {
        shapedIndex_.resize(texts_.size(), 0);
    }
    std::uint32_t& index = shapedIndex_[static_cast<std::size_t>(text)];
    if (index == 0) {
        const TextItem& item = texts_[text];
        const auto font = static_cast<std::size_t>(styles_[item.style].font);
        if (shapedByText_.size() <= font) {
            shapedByText_.resize(font + 1);
        }
        int& known = shapedByText_[font][item.text];
        if (known == 0) {
            known = -1;
            return nullptr;
        }
        if (known < 0) {
            QTextLayout layout(item.text, painter.font());
            QTextOption option;
            option.setTextDirection(painter.layoutDirection());
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(1e6);
            layout.endLayout();
            const QList<QGlyphRun> runs = line.glyphRuns();
            const qreal lineTop = measurer_.Ascent(static_cast<int>(font)) - line.ascent();
            shaped_.push_back({runs, InkInsideBox(runs, box, lineTop, painter), line.ascent(),
                               painter.layoutDirection()});
            known = static_cast<int>(shaped_.size());
        }
        index = static_cast<std::uint32_t>(known);
    }
    const ShapedText& shaped = shaped_[index - 1];
    return shaped.runs.isEmpty() || shaped.direction != painter.layoutDirection() ? nullptr
                                                                                  : &shaped;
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
