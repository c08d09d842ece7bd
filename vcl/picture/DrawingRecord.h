// A picture kept as the list of drawing operations that made it, so that any part of it can be
// painted again at any time, on every paint of a window, without a raster of the whole picture.
//
// Pixels, in record coordinates (integers, x to the right, y downwards):
// - A line of width 1 from (x1, y) to (x2, y) covers row y from x1 up to but not including x2:
//   x1 .. x2 - 1 when x2 > x1, x2 + 1 .. x1 when x2 < x1. The end point is left out, as the
//   classic raster API does. A vertical line covers its column from y1 towards y2 likewise.
//   A line from a point to itself covers nothing.
// - A line of width w covers w pixels across: rows y - w/2 .. y - w/2 + w - 1 for a horizontal
//   line (width 2: y - 1 and y), columns x - w/2 .. x - w/2 + w - 1 for a vertical one, over the
//   same span along the line as width 1. A width below 1 counts as 1.
// - Only these axis-aligned lines are defined exactly; they are painted as filled rectangles.
//   Any other line is painted as QPainter's aliased fill of the outline of a line of its width
//   through the centres of its end pixels, with flat ends; its box is the outline's box. (An
//   outline is filled the same way whatever the clip, unlike QPainter::drawLine, whose pixels
//   shift when the clip cuts the line.)
// - A text's box is (x, y, QFontMetrics(font).horizontalAdvance(text),
//   QFontMetrics(font).height()), with (x, y) its top left corner. Replay fills the box with the
//   background colour and draws the glyphs in the text colour on the baseline y + ascent,
//   clipped to the box: a text paints exactly its box.
// Lines are solid, in their colour. Operations are painted in recorded order, later ones over
// earlier ones. Operations that cover nothing (a line from a point to itself, an empty text) are
// not kept.
//
// A text is measured when it is recorded, by TextBoxMeasurer's exact and fast measurement, so
// that the bounds are always known.
//
// What Replay paints is kept apart from what was recorded: while recording, an axis-aligned line
// that continues or overlaps an earlier one on the same line (same orientation, same pixels
// across, same colour) is merged into that earlier rectangle whenever this cannot change a pixel
// (see AddRectangle), so that a table whose lines all run to its far edge paints each pixel of
// a line about once. In a translucent colour, where a pixel covered twice is blended twice, only
// touching lines are merged, never overlapping ones. The merged list is what Replay paints
// through a painter that at most translates, at full opacity and in its default composition; under
// a scale, or a painter that blends even opaque colours, it paints the operations as recorded, so
// that a replay paints the same pixels whatever was merged. A text is drawn as text on its first
// paint onto a raster; from its second paint on, its glyphs are shaped once and kept.
//
// The record's parts: DrawingRecord.cpp records, LineMerging.cpp merges the line rectangles,
// DrawingReplay.cpp paints.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "vcl/Types.h"
#include "vcl/graphics/TextBoxMeasurer.h"

class QPainter;

namespace vcl {

class DrawingRecord {
public:
    DrawingRecord() = default;
    // A copy paints the same picture and can go on recording on its own. It leaves out what
    // belongs to the original's use: its shaped glyphs (a copy shapes its own when it is painted)
    // and OnChanged.
    DrawingRecord(const DrawingRecord& other);
    // A copy in other colours: every colour of the original (lines, texts, backgrounds) as
    // recolour gives it. recolour must keep opaque colours opaque, so that what the original
    // merged paints the same.
    DrawingRecord(const DrawingRecord& other, const std::function<QColor(QColor)>& recolour);
    DrawingRecord& operator=(const DrawingRecord&) = delete;

    void Clear();
    bool IsEmpty() const { return ops_.empty(); }

    // A solid line of the given width and colour, with the pixels defined above.
    void AddLine(QPoint from, QPoint to, int width, QColor color = Qt::black);
    // A text with the top left corner of its box at topLeft, on an opaque background. Returns
    // the text's advance, the width of its box.
    int AddText(QPoint topLeft, const String& text, const QFont& font, QColor textColor,
                QColor background);

    // The union of the pixel boxes of everything recorded; an empty QRect when nothing is.
    QRect Bounds() const { return bounds_; }

    // Paints, in recorded order, what meets clip (record coordinates) and nothing outside it.
    // The caller has already translated the painter, for instance by the scroll position.
    // Under a painter that also scales (a zoom), the pixels above are scaled: an axis-aligned
    // line covers its box mapped to the device with each edge rounded to the nearest pixel
    // edge, and at least one device pixel across.
    void Replay(QPainter& painter, const QRect& clip) const;

    // What the record holds, in recorded order: each operation's pixel box and, for a text, the
    // text (its box's top left corner is its anchor). For looking at a picture, not for painting.
    struct Entry {
        bool isText;
        QRect box;
        String text;
    };
    std::vector<Entry> Entries() const;

    // How many filled rectangles a replay of the whole picture paints for its axis-aligned
    // lines, after merging.
    std::size_t LineRectangleCount() const;

    // Called after every Add* and Clear. It must be cheap: recording a picture calls it once
    // per operation.
    std::function<void()> OnChanged;

private:
    enum class Kind : std::uint8_t { Rectangle, SlantedLine, Text };
    // One operation in recorded order. A rectangle is a whole axis-aligned line, whose colour
    // is lineColors_[index]; the others keep their details in a side table at index.
    struct Op {
        QRect box;
        Kind kind;
        int index;
    };
    struct TextItem {
        String text;
        int style;
    };
    struct TextStyle {
        int font;  // index in measurer_
        QColor text;
        QColor background;
    };

    // A line rectangle that a later, collinear one of its colour may still be merged into.
    struct OpenLine {
        bool vertical = false;
        int acrossFirst = 0;  // the pixels across the line: rows (horizontal) or columns
        int acrossLast = -1;
        int color = -1;
        std::size_t paint = 0;    // its place in paint_
        std::size_t scanned = 0;  // paint_[paint + 1 .. scanned - 1] are in coveredSince
        QRect coveredSince;       // what those operations may paint, unless of this colour
    };
    static constexpr std::size_t kOpenLines = 8;

    void Add(const Op& op, bool vertical);
    void AddRectangle(const QRect& box, bool vertical, int color);
    bool MergeInto(OpenLine& line, const QRect& box);
    int StyleIndex(const QFont& font, QColor textColor, QColor background);
    struct ShapedText;
    // ownClip: the replay's clip where it is the painter's only one, else null.
    void PaintText(QPainter& painter, const QRect& box, int text, const QRect* ownClip) const;
    const ShapedText* Shaped(QPainter& painter, int text, QSize box) const;
    static void PaintLineRectangle(QPainter& painter, const QRect& box, const QRect& clip,
                                   QColor color);

    std::vector<Op> ops_;    // as recorded, for Entries and Bounds
    std::vector<Op> paint_;  // what Replay paints, in order: ops_ with lines merged
    std::array<OpenLine, kOpenLines> openLines_;
    std::size_t nextOpenLine_ = 0;  // the slot the next new line takes, oldest first
    std::size_t lastOpenLine_ = 0;  // the slot of the last rectangle recorded
    struct SlantedLine {
        QPainterPath outline;  // to fill
        int color;             // in lineColors_
    };
    int LineColorIndex(QColor color);

    std::vector<QColor> lineColors_;
    std::vector<SlantedLine> slantedLines_;
    std::vector<TextItem> texts_;
    std::vector<TextStyle> styles_;
    // Texts' glyphs, shaped when a text of that font is painted onto a raster for the second
    // time (in this picture or an earlier one) and kept, with the distance from the top of the
    // layout line to its baseline. A text painted once only, as many are in a window that shows
    // a part of a large picture, is drawn as text, which costs less than laying it out. Kept over
    // Clear, like the measurer, since the next picture mostly shows the same numbers; dropped
    // there when they grow past kKeptTexts.
    struct ShapedText {
        QList<QGlyphRun> runs;
        bool inkInsideBox = false;  // drawn at the box's baseline, no pixel falls outside it
        qreal lineAscent = 0;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    };
    static constexpr qsizetype kKeptTexts = 1 << 16;
    // Per text of this picture: 0 not looked up yet, k + 1 shaped as shaped_[k].
    mutable std::vector<std::uint32_t> shapedIndex_;
    mutable std::vector<ShapedText> shaped_;
    // Per font: a text's place, k + 1 for shaped_[k], or -1 once it has been painted once.
    mutable std::vector<QHash<QString, int>> shapedByText_;
    int lastStyle_ = -1;
    // Kept over Clear: the next picture usually uses the same fonts.
    TextBoxMeasurer measurer_;
    QRect bounds_;
};

}  // namespace vcl
