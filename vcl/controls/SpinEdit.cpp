#include "vcl/controls/SpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "vcl/IntToStr.h"

namespace {

// Reads text as a decimal integer: optional surrounding white space, an optional sign, one or
// more ASCII digits. Magnitudes beyond any int saturate, so the result fits in 64 bits and
// still compares correctly with every int bound. Returns nothing for text that is no integer.
std::optional<std::int64_t> ParseInteger(const QString& text) {
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    const QString trimmed = text.trimmed();
    qsizetype position = 0;
    bool negative = false;
    if (position < trimmed.size() && (trimmed[position] == '+' || trimmed[position] == '-')) {
        negative = trimmed[position] == '-';
        ++position;
    }
    if (position == trimmed.size()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (; position < trimmed.size(); ++position) {
        const char16_t c = trimmed[position].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        magnitude = std::min(kSaturated, magnitude * 10 + (c - u'0'));
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    // QLineEdit keeps only the first 32767 characters by default, which could turn a long text
    // that is no number into one that is.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    ShowNumber(0);
}

int TSpinEdit::Value() const {
    const std::optional<std::int64_t> number = ParseInteger(Text());
    if (!number) {
        return minValue_;
    }
    return static_cast<int>(std::clamp<std::int64_t>(*number, minValue_, maxValue_));
}

void TSpinEdit::SetValue(int value) {
    ShowNumber(std::clamp(value, minValue_, maxValue_));
}

void TSpinEdit::SetMinValue(int value) {
    minValue_ = value;
    maxValue_ = std::max(maxValue_, value);
    ClampShownNumber();
    updateGeometry();
}

void TSpinEdit::SetMaxValue(int value) {
    maxValue_ = value;
    minValue_ = std::min(minValue_, value);
    ClampShownNumber();
    updateGeometry();
}

void TSpinEdit::SetIncrement(int value) {
    if (value >= 1) {
        increment_ = value;
    }
}

String TSpinEdit::Text() const {
    return lineEdit()->text();
}

// Every text is welcome while editing; Value makes sense of it when asked.
QValidator::State TSpinEdit::validate(QString& /*input*/, int& /*pos*/) const {
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString& /*input*/) const {}

void TSpinEdit::stepBy(int steps) {
    // 64-bit arithmetic: an increment near the int range times several steps cannot overflow.
    const std::int64_t target = std::int64_t{Value()} + std::int64_t{increment_} * steps;
    ShowNumber(static_cast<int>(std::clamp<std::int64_t>(target, minValue_, maxValue_)));
    selectAll();
}

// Both directions stay enabled: the text may read as a bound only because it is out of range
// or no integer, and a step then still turns it into a proper number. At a real bound a step
// is a no-op. (The buttons' look would also lag behind typed text if it followed the value.)
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus only for as long as it is open; the user is still editing.
    if (event->reason() != Qt::PopupFocusReason) {
        ClampShownNumber();
    }
    QAbstractSpinBox::focusOutEvent(event);
}

// Wide enough for the longer of the two bounds, in the style's spin box frame and buttons.
void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        ClampShownNumber();
    }
    QAbstractSpinBox::keyPressEvent(event);
    if (enter) {
        emit Entered();
    }
}

QSize TSpinEdit::sizeHint() const {
    return HintForTextHeight(lineEdit()->sizeHint().height());
}

QSize TSpinEdit::minimumSizeHint() const {
    return HintForTextHeight(lineEdit()->minimumSizeHint().height());
}

QSize TSpinEdit::HintForTextHeight(int textHeight) const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // A space's width to spare, and two pixels for the cursor, as QSpinBox allows.
    const int textWidth = std::max(metrics.horizontalAdvance(IntToStr(minValue_) + ' '),
                                   metrics.horizontalAdvance(IntToStr(maxValue_) + ' ')) +
                          2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(textWidth, textHeight),
                                     this);
}

void TSpinEdit::ShowNumber(int value) {
    lineEdit()->setText(IntToStr(value));
}

// An integer outside the bounds becomes the nearer bound; any other text stays as it is.
void TSpinEdit::ClampShownNumber() {
    const std::optional<std::int64_t> number = ParseInteger(Text());
    if (number && (*number < minValue_ || *number > maxValue_)) {
        ShowNumber(Value());
    }
}
