#include "vcl/FormDescriptionLexer.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace {

bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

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
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return std::string("byte ") + hex;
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
        while (pos_ < line_.size() && IsIdentifierPart(line_[pos_])) {
            ++pos_;
        }
        const std::string_view written = line_.substr(start, pos_ - start);
        if (!IsDigit(written.back())) {
            return Invalid("malformed number " + QuoteForMessage(written));
        }
        // from_chars takes a minus sign but no plus sign.
        const std::string_view digits = line_[start] == '+' ? written.substr(1) : written;
        std::int32_t value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            std::string shown(written.substr(0, 40));
            if (written.size() > shown.size()) {
                shown += "...";
            }
            return Invalid("number " + shown + " does not fit in 32 bits");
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
    constexpr std::size_t kLongest = 40;
    std::string quoted = "\"";
    quoted += text.substr(0, kLongest);
    if (text.size() > kLongest) {
        quoted += "...";
    }
    return quoted + "\"";
}

std::string DescribeToken(const FormToken& token) {
    switch (token.kind) {
        case FormToken::Kind::Identifier:
        case FormToken::Kind::Integer:
        case FormToken::Kind::Symbol:
            return QuoteForMessage(token.text);
        case FormToken::Kind::String:
            return "a string";
        case FormToken::Kind::Invalid:
            return token.text;
        case FormToken::Kind::End:
            return "the end of the line";
    }
    return "a token";
}
