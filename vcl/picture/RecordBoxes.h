// Box arithmetic of the drawing record's recording and merging, written out for their inner
// loops.
#pragma once

#include <QRect>

namespace vcl::record {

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

}  // namespace vcl::record
