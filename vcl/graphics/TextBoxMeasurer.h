// Exact text widths for the fonts a drawing record uses, at a fraction of the cost of shaping
// every text.
//
// Advance(font, text) always equals QFontMetrics(font).horizontalAdvance(text). Shaping a short
// text through QFontMetrics costs about a microsecond and a half, which is too slow for pictures
// of thousands of numbers, so texts made only of printable ASCII characters are summed from
// cached per-character advances (in Qt's 1/64-pixel units, rounded once at the end as Qt rounds
// the whole text). That sum is only trusted for a text whose every adjacent pair of characters
// has been checked, once per font, to shape to exactly the sum of its two characters; a pair
// that kerns or forms a ligature ("AV", "ff") sends the text to the full measurement. The
// assumption behind this is that a font changes advances between neighbouring characters only,
// never by a rule that looks at three or more of them.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace vcl {

class TextBoxMeasurer {
public:
    // The index of the font, registering it on first use. Fonts are compared by value; a font
    // that is the same object as the last one asked for is found at once.
    int FontIndex(const QFont& font);
    const QFont& Font(int fontIndex) const { return entries_[fontIndex]->font; }
    // QFontMetrics(font).height() and .ascent().
    int Height(int fontIndex) const { return entries_[fontIndex]->height; }
    int Ascent(int fontIndex) const { return entries_[fontIndex]->ascent; }
    // QFontMetrics(font).horizontalAdvance(text).
    int Advance(int fontIndex, const QString& text);

    std::size_t FontCount() const { return entries_.size(); }

private:
    static constexpr int kFirstFast = 0x20;  // space
    static constexpr int kFastCount = 0x7f - kFirstFast;
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    enum class PairState : std::uint8_t { Unknown, Additive, Shaped };

    struct Entry {
        explicit Entry(const QFont& f);
        QFont font;
        QFontMetricsF metrics;
        int height;
        int ascent;
        std::array<std::int32_t, kFastCount> charUnits;  // advance in 1/64 pixel, or kUnknown
        std::array<PairState, std::size_t{kFastCount} * kFastCount> pairs;
    };

    static std::int32_t Units(Entry& entry, const QString& text);
    static std::int32_t CharUnits(Entry& entry, int index);
    static bool PairIsAdditive(Entry& entry, int first, int second);

    std::vector<std::unique_ptr<Entry>> entries_;
    int lastIndex_ = -1;
};

}  // namespace vcl
