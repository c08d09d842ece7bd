// The painting of a drawing record: its operations in order, clipped, on any painter, and the
// texts' glyphs kept from one paint to the next.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "vcl/picture/DrawingRecord.h"

namespace vcl {

namespace {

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
// text's kept glyphs are, put ink only inside the box. Found by drawing them twice onto a
// scratch image with a wide margin, clipped to the box and not, and comparing: in the format of
// the painter's device (whose antialiasing may reach further, as subpixel glyphs do on an opaque
// image), in its render hints and at the same sub-pixel offset.
bool InkInsideBox(const QList<QGlyphRun>& runs, QSize box, qreal lineTop, QPainter& like) {
    const int margin = std::max(box.height(), 4);
    const QPaintDevice* device = like.paintEngine()->paintDevice();
    const QImage::Format format = device != nullptr && device->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(device)->format()
                                      : QImage::Format_ARGB32_Premultiplied;
    const QRect inside(QPoint(margin, margin), box);
    const auto draw = [&](bool clipped) {
        QImage scratch(box + QSize(2 * margin, 2 * margin), format);
        scratch.fill(Qt::white);
        QPainter painter(&scratch);
        painter.setRenderHints(like.renderHints());
        painter.setPen(Qt::black);
        if (clipped) {
            painter.setClipRect(inside);
        }
        for (const QGlyphRun& run : runs) {
            painter.drawGlyphRun(QPointF(margin, margin + lineTop), run);
        }
        return scratch;
    };
    return draw(true) == draw(false);
}

// Whether a text's glyphs may be kept: drawText shapes control characters, separators and
// characters that stand for none (invalid UTF-8) otherwise than a laid-out line, so such texts
// are always drawn as text. Tables hold numbers and words, which are kept.
bool KeepsGlyphs(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) {
        return c.isPrint() && !c.isSurrogate() && c != QChar::ReplacementCharacter &&
               c.category() != QChar::Separator_Line &&
               c.category() != QChar::Separator_Paragraph && c.category() != QChar::Other_Format;
    });
}

}  // namespace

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
        if (known < 0 && !KeepsGlyphs(item.text)) {
            shaped_.push_back({});  // no runs: drawn as text on every paint
            known = static_cast<int>(shaped_.size());
        } else if (known < 0) {
            QTextLayout layout(item.text, painter.font());
            QTextOption option;
            option.setTextDirection(painter.layoutDirection());
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(1e6);
            layout.endLayout();
            QList<QGlyphRun> runs = line.glyphRuns();
            // Glyphs from more than one font (a fallback for characters the font lacks) are
            // drawn as text: drawText picks its fallbacks itself.
            if (runs.size() > 1) {
                runs.clear();
            }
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

}  // namespace vcl
