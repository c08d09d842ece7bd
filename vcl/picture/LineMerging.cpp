// The merging of a drawing record's axis-aligned lines into the rectangles that Replay paints.
#include "vcl/picture/DrawingRecord.h"

#include "vcl/picture/RecordBoxes.h"

namespace vcl {

using record::Meet;
using record::Unite;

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

}  // namespace vcl
