/*
 * Cuts one line of a form description into tokens, from left to right, with a cursor that does not
 * go back. TokenizeFormLine alternates between skipping blanks and reading a token, and stops at
 * the end of the line, at a comment or at the first fault. A fault is an ordinary token of kind
 * Invalid whose text is the finished message, so the caller needs no second error channel. The
 * quoting helpers keep messages short and are shared with the parser.
 */
#include "vcl/FormDescriptionLexer.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace {

// Plain ASCII ranges keep the result independent of the locale and accept negative char values,
// which the <cctype> functions do not.
bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Counting "\r" as a space is what makes CR LF files work: lines are split at LF, so the CR is
// still at the end of the line here.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Bytes from 0x80 up fail on either kind of char: as negative values they are not above the space,
// as positive ones not below 0x7f.
bool IsPrintableAscii(char c) {
    return c > ' ' && c < 0x7f;
}

FormToken Invalid(std::string message) {
    return FormToken{FormToken::Kind::Invalid, std::move(message), 0};
}

std::string ByteForMessage(char c) {
    if (IsPrintableAscii(c)) {
        return std::string("\"") + c + "\"";
    }
    char hex[8];
    // Without the cast a negative char would be sign-extended, and byte 0xC3 would be formatted as
    // 0xFFFFFFC3 instead of 0xC3.
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return std::string("byte ") + hex;
}

// The text itself if short; otherwise its first 40 bytes or so, cut between characters, and
// "...".
std::string Shortened(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) {
        return std::string(text);
    }
    std::size_t shown = kLongest;
    // text[shown] is the first byte left out. If a two-byte character occupies bytes 39 and 40,
    // byte 40 is a continuation byte, so the cut moves back to 39 and the whole character is
    // dropped.
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) {
        --shown;  // a UTF-8 continuation byte
    }
    return std::string(text.substr(0, shown)) + "...";
}

// Reads the token starting at line[pos] and moves pos past it.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    // Skips spaces; false at the end of the line or at a comment.
    bool SkipToToken() {
        while (pos_ < line_.size() && IsSpace(line_[pos_])) {
            ++pos_;
        }
        return pos_ < line_.size() && line_[pos_] != '#';
    }

    // Call this only after SkipToToken has returned true, since line_[pos_] is read unchecked. An
    // unexpected character leaves pos_ where it is, so reading on after an Invalid token could
    // return the same fault forever.
    FormToken Read() {
        const char c = line_[pos_];
        if (IsIdentifierStart(c)) {
            return ReadIdentifier();
        }
        if (IsDigit(c) || c == '-' || c == '+') {
            return ReadInteger();
        }
        if (c == '"') {
            return ReadString();
        }
        if (std::string_view(":{}=[],.").find(c) != std::string_view::npos) {
            ++pos_;
            return FormToken{FormToken::Kind::Symbol, std::string(1, c), 0};
        }
        if (IsPrintableAscii(c)) {
            return Invalid("unexpected character " + ByteForMessage(c));
        }
        return Invalid("unexpected " + ByteForMessage(c));
    }

private:
    FormToken ReadIdentifier() {
        const std::size_t start = pos_;
        while (pos_ < line_.size() && IsIdentifierPart(line_[pos_])) {
            ++pos_;
        }
        return FormToken{FormToken::Kind::Identifier,
                         std::string(line_.substr(start, pos_ - start)), 0};
    }

    FormToken ReadInteger() {
        const std::size_t start = pos_;
        const bool hasSign = line_[pos_] == '-' || line_[pos_] == '+';
        if (hasSign) {
            ++pos_;
        }
        const std::size_t digitsStart = pos_;
        while (pos_ < line_.size() && IsDigit(line_[pos_])) {
            ++pos_;
        }
        if (pos_ == digitsStart) {
            return Invalid("expected digits after " + ByteForMessage(line_[start]));
        }
        const std::size_t digitsEnd = pos_;
        // Letters and underscores stuck to the digits are taken in as well, so "12abc" is reported
        // as one malformed number instead of becoming the integer 12 and the identifier abc.
        while (pos_ < line_.size() && IsIdentifierPart(line_[pos_])) {
            ++pos_;
        }
        const std::string_view written = line_.substr(start, pos_ - start);
        if (pos_ != digitsEnd) {
            return Invalid("malformed number " + QuoteForMessage(written));
        }
        // from_chars takes a minus sign but no plus sign.
        const std::string_view digits = line_[start] == '+' ? written.substr(1) : written;
        std::int32_t value = 0;
        // The digits were checked above, so the only possible failure is a value out of range.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec !=
            std::errc()) {
            return Invalid("number " + Shortened(written) + " does not fit in 32 bits");
        }
        return FormToken{FormToken::Kind::Integer, std::string(written), value};
    }

    FormToken ReadString() {
        std::string contents;
        ++pos_;  // the opening quote
        while (pos_ < line_.size()) {
            const char c = line_[pos_++];
            if (c == '"') {
                return FormToken{FormToken::Kind::String, std::move(contents), 0};
            }
            if (c != '\\') {
                contents += c;
                continue;
            }
            // A backslash that is the last byte of the line has nothing to escape, so the string
            // counts as unterminated.
            if (pos_ == line_.size()) {
                break;
            }
            const char escaped = line_[pos_++];
            if (escaped == '"' || escaped == '\\') {
                contents += escaped;
            } else if (escaped == 'n') {
                contents += '\n';
            } else if (IsPrintableAscii(escaped)) {
                return Invalid(std::string("unknown escape \"\\") + escaped + "\" in string");
            } else {
                return Invalid("unknown escape \"\\\" followed by " + ByteForMessage(escaped) +
                               " in string");
            }
        }
        return Invalid("unterminated string");
    }

    // Only a view: the line must outlive the reader. The tokens hold copies of their text and do
    // not depend on it.
    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<FormToken> TokenizeFormLine(std::string_view line) {
    std::vector<FormToken> tokens;
    LineReader reader(line);
    while (reader.SkipToToken()) {
        tokens.push_back(reader.Read());
        if (tokens.back().kind == FormToken::Kind::Invalid) {
            break;
        }
    }
    return tokens;
}

std::string QuoteForMessage(std::string_view text) {
    return "\"" + Shortened(text) + "\"";
}

std::string DescribeToken(const FormToken& token) {
    switch (token.kind) {
        case FormToken::Kind::Identifier:
        case FormToken::Kind::Integer:
        case FormToken::Kind::Symbol:
            return QuoteForMessage(token.text);
        case FormToken::Kind::String:
            return "string " + QuoteForMessage(token.text);
        case FormToken::Kind::Invalid:
            // The text is already a complete message, so quoting or shortening it would garble it.
            return token.text;
        case FormToken::Kind::End:
            return "the end of the line";
    }
    return "a token";
}
