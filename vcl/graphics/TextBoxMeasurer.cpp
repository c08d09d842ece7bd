#include "vcl/graphics/TextBoxMeasurer.h"

#include <QFontMetrics>
#include <cmath>

namespace vcl {

namespace {

// The character's place in the table of fast characters, or -1 for one outside it.
int FastIndex(QChar c, int first, int count) {
    const int index = static_cast<int>(c.unicode()) - first;
    return index >= 0 && index < count ? index : -1;
}

// A width in 1/64 pixel as Qt keeps it, back from the real number QFontMetricsF reports.
std::int64_t ToUnits(qreal width) {
    return std::llround(width * 64.0);
}

// Rounds 1/64-pixel units to whole pixels the way Qt rounds a text's width (half up).
int RoundUnits(std::int64_t units) {
    return static_cast<int>((units + 32) >> 6);
}

}  // namespace

TextBoxMeasurer::Entry::Entry(const QFont& f) : font(f), metrics(f) {
    const QFontMetrics whole(f);
    height = whole.height();
    ascent = whole.ascent();
    charUnits.fill(kUnknown);
    pairs.fill(PairState::Unknown);
}

int TextBoxMeasurer::FontIndex(const QFont& font) {
    if (lastIndex_ >= 0 && entries_[lastIndex_]->font == font) {
        return lastIndex_;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->font == font) {
            lastIndex_ = static_cast<int>(i);
            return lastIndex_;
        }
    }
    entries_.push_back(std::make_unique<Entry>(font));
    lastIndex_ = static_cast<int>(entries_.size() - 1);
    return lastIndex_;
}

int TextBoxMeasurer::Advance(int fontIndex, const QString& text) {
    Entry& entry = *entries_[fontIndex];
    std::int64_t units = 0;
    int previous = -1;
    for (const QChar c : text) {
        const int index = FastIndex(c, kFirstFast, kFastCount);
        if (index < 0 || (previous >= 0 && !PairIsAdditive(entry, previous, index))) {
            return QFontMetrics(entry.font).horizontalAdvance(text);
        }
        units += CharUnits(entry, index);
        previous = index;
    }
    return RoundUnits(units);
}

std::int32_t TextBoxMeasurer::Units(Entry& entry, const QString& text) {
    return static_cast<std::int32_t>(ToUnits(entry.metrics.horizontalAdvance(text)));
}

std::int32_t TextBoxMeasurer::CharUnits(Entry& entry, int index) {
    std::int32_t& units = entry.charUnits[index];
    if (units == kUnknown) {
        // Measured as a one-character text, so that it goes through the same shaping as texts.
        units = Units(entry, QString(QChar(kFirstFast + index)));
    }
    return units;
}

bool TextBoxMeasurer::PairIsAdditive(Entry& entry, int first, int second) {
    PairState& state = entry.pairs[first * kFastCount + second];
    if (state == PairState::Unknown) {
        const QChar pair[2] = {QChar(kFirstFast + first), QChar(kFirstFast + second)};
        const bool additive =
            Units(entry, QString(pair, 2)) == CharUnits(entry, first) + CharUnits(entry, second);
        state = additive ? PairState::Additive : PairState::Shaped;
    }
    return state == PairState::Additive;
}

}  // namespace vcl
