/*
 * Turns the text of a form description into a tree of objects with their properties, or into the
 * first fault and its line number. The text is cut into lines and each line into tokens, and the
 * parser takes one line's tokens at a time, so an object header, a property or a closing brace has
 * a line to itself. Objects still open wait on a stack; closing one moves it into its parent, and
 * closing the outermost makes it the result. A fault found within a line travels as a bare
 * message, to which the outer loop adds the line number before it stops.
 */
#include "vcl/FormReader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace vcl {
namespace {

// A malformed piece of text is a token too: its text is the finished message, and the parser
// reports it on reaching it.
struct Token {
    enum class Kind { Identifier, Integer, String, Symbol, Invalid, End };
    Kind kind = Kind::End;
    std::string text;  // Invalid: what is wrong; String: unescaped contents; others as written
    std::int32_t integer = 0;

    // Checks the kind as well, so a quoted "{" is not taken for an opening brace.
    bool Is(char symbol) const { return kind == Kind::Symbol && text == std::string(1, symbol); }
};

using Tokens = std::vector<Token>;
using Fault = std::optional<std::string>;

bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}
bool IsPrintable(char c) {
    return c > ' ' && c < 0x7f;
}

std::string Shortened(std::string_view text) {
    std::size_t shown = 40;
    if (text.size() <= shown) {
        return std::string(text);
    }
    // text[shown] is the first byte left out. If a two-byte character fills bytes 39 and 40, byte
    // 40 is a continuation byte, so the cut moves back to 39 and drops the whole character.
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) {
        --shown;  // not inside a UTF-8 character
    }
    return std::string(text.substr(0, shown)) + "...";
}

std::string Byte(char c) {
    if (IsPrintable(c)) {
        return std::string("\"") + c + "\"";
    }
    char hex[8];
    // Without the cast a negative char would widen and print as 0xFFFFFFE9 instead of 0xE9.
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return std::string("byte ") + hex;
}

Token Invalid(std::string message) {
    return {Token::Kind::Invalid, std::move(message), 0};
}

// One token from line[pos], which is not a space; moves pos past it.
Token ReadToken(std::string_view line, std::size_t& pos) {
    const std::size_t start = pos;
    const char c = line[pos++];
    const auto skipWord = [&] {
        while (pos < line.size() && IsIdentifierPart(line[pos])) {
            ++pos;
        }
    };
    if (IsIdentifierStart(c)) {
        skipWord();
        return {Token::Kind::Identifier, std::string(line.substr(start, pos - start)), 0};
    }
    if (IsDigit(c) || c == '-' || c == '+') {
        // Where the digits must begin. Without a sign, one digit has already been consumed, so the
        // check below fails only for a sign with no digit after it.
        const std::size_t digits = c == '+' || c == '-' ? pos : start;
        while (pos < line.size() && IsDigit(line[pos])) {
            ++pos;
        }
        if (pos == digits) {
            return Invalid("expected digits after " + Byte(c));
        }
        const std::size_t end = pos;
        // Letters stuck to the digits belong to the word, so 12ab is one malformed number, not 12
        // and a name. A point does not: 1.5 becomes 1, a point and 5, which the parser rejects.
        skipWord();
        const std::string_view written = line.substr(start, pos - start);
        if (pos != end) {
            return Invalid("malformed number " + QuoteForMessage(written));
        }
        std::int32_t value = 0;  // from_chars takes a minus sign but no plus sign
        const char* first = line.data() + (c == '+' ? digits : start);
        // The digits are already checked, so the error left is overflow: 2147483647 and
        // -2147483648 pass, 2147483648 does not.
        if (std::from_chars(first, line.data() + end, value).ec != std::errc()) {
            return Invalid("number " + Shortened(written) + " does not fit in 32 bits");
        }
        return {Token::Kind::Integer, std::string(written), value};
    }
    if (c == '"') {
        std::string contents;
        while (pos < line.size()) {
            const char next = line[pos++];
            if (next == '"') {
                return {Token::Kind::String, std::move(contents), 0};
            }
            if (next != '\\') {
                contents += next;
            } else if (pos == line.size()) {
                // A backslash at the very end has nothing to escape. Strings cannot continue on
                // the next line, so this one is unterminated.
                break;
            } else if (const char escaped = line[pos++]; escaped == '"' || escaped == '\\') {
                contents += escaped;
            } else if (escaped == 'n') {
                contents += '\n';
            } else if (IsPrintable(escaped)) {
                return Invalid(std::string("unknown escape \"\\") + escaped + "\" in string");
            } else {
                return Invalid("unknown escape \"\\\" followed by " + Byte(escaped) + " in string");
            }
        }
        return Invalid("unterminated string");
    }
    if (std::string_view(":{}=[],.").find(c) != std::string_view::npos) {
        return {Token::Kind::Symbol, std::string(1, c), 0};
    }
    return Invalid(std::string("unexpected ") + (IsPrintable(c) ? "character " : "") + Byte(c));
}

// The tokens of one line, up to a comment; at the first fault the list ends with it.
Tokens Tokenize(std::string_view line) {
    Tokens tokens;
    std::size_t pos = 0;
    for (;;) {
        // Carriage return counts as space, so lines ending in CR LF read like those ending in LF.
        while (pos < line.size() &&
               std::string_view(" \t\r\f\v").find(line[pos]) != std::string_view::npos) {
            ++pos;
        }
        // Tested only between tokens, so a # inside a string stays part of the string. A blank or
        // comment line gives an empty list.
        if (pos == line.size() || line[pos] == '#') {
            return tokens;
        }
        tokens.push_back(ReadToken(line, pos));
        if (tokens.back().kind == Token::Kind::Invalid) {
            return tokens;
        }
    }
}

std::string Describe(const Token& token) {
    switch (token.kind) {
        case Token::Kind::String:
            return "string " + QuoteForMessage(token.text);
        case Token::Kind::Invalid:
            return token.text;
        case Token::Kind::End:
            return "the end of the line";
        default:
            return QuoteForMessage(token.text);
    }
}

// A token that is itself a fault is reported as that fault, so faults come in written order.
std::string Unexpected(const Token& token, const std::string& where) {
    return token.kind == Token::Kind::Invalid ? token.text
                                              : "unexpected " + Describe(token) + where;
}
std::string Expected(const std::string& what, const Token& found) {
    if (found.kind == Token::Kind::Invalid) {
        return found.text;
    }
    return "expected " + what +
           (found.kind == Token::Kind::End ? "" : ", found " + Describe(found));
}

// Reads line by line; the objects not yet closed wait on a stack, so nesting costs no recursion.
class Parser {
public:
    Fault Line(const Tokens& tokens, int line) {
        line_ = line;
        // Borrowed for this call only: the caller passes a temporary list, so nothing may read
        // tokens_ once Line has returned.
        tokens_ = &tokens;
        if (tokens.empty()) {
            return std::nullopt;
        }
        if (root_) {
            const std::string root = QuoteForMessage(root_->name);
            if (At(0).kind == Token::Kind::Identifier && At(1).Is(':')) {
                return "a description holds one root object, but object " +
                       QuoteForMessage(At(0).text) + " follows the end of " + root;
            }
            return Unexpected(At(0), " after the end of object " + root);
        }
        if (At(0).Is('}')) {
            return Close();
        }
        if (At(0).kind != Token::Kind::Identifier) {
            return Expected("a property, an object header or \"}\"", At(0));
        }
        return At(1).Is(':') ? Header() : Property();
    }

    // Call it once, after the last line, because it moves the root out. An unclosed object is
    // reported at the last line, with the header line of the innermost one in the message.
    ParseResult Finish(int lastLine) {
        if (!open_.empty()) {
            const FormObject& innermost = open_.back().object;
            return FormDescriptionError{
                lastLine, "missing \"}\" for object " + QuoteForMessage(innermost.name) +
                              " opened at line " + std::to_string(innermost.line)};
        }
        if (!root_) {
            return FormDescriptionError{lastLine, "no object found"};
        }
        return std::move(*root_);
    }

private:
    // An object whose closing brace has not come yet, with the line that first set each of its
    // properties. The map is dropped at the close, so other objects may set the same names.
    struct Open {
        FormObject object;
        std::map<std::string, int> propertyLines;
    };

    // A position past the end yields an End token, so callers can look ahead on a line of any
    // length.
    const Token& At(std::size_t i) const {
        static const Token end;
        return i < tokens_->size() ? (*tokens_)[i] : end;
    }

    Fault Close() {
        if (open_.empty()) {
            return std::string("unexpected \"}\": no object is open");
        }
        if (tokens_->size() > 1) {
            return Unexpected(At(1), " after \"}\"");
        }
        // The object leaves the stack before it is stored, because only then is the back of the
        // stack its parent. Siblings close in the order they are written, so children keep that
        // order.
        FormObject closed = std::move(open_.back().object);
        open_.pop_back();
        if (open_.empty()) {
            root_ = std::move(closed);
        } else {
            open_.back().object.children.push_back(std::move(closed));
        }
        return std::nullopt;
    }

    Fault Header() {
        const std::string& name = At(0).text;
        if (At(2).kind != Token::Kind::Identifier) {
            return Expected("a class name after " + QuoteForMessage(name + " :"), At(2));
        }
        if (!At(3).Is('{')) {
            return Expected("\"{\" after class name " + QuoteForMessage(At(2).text), At(3));
        }
        if (tokens_->size() > 4) {
            return Unexpected(At(4), " after \"{\"; an object's contents begin on the next line");
        }
        // Tested before the push: with kMaxFormNesting objects open, this one would be a level too
        // deep. The outermost object is level one.
        if (static_cast<int>(open_.size()) >= kMaxFormNesting) {
            return "object " + QuoteForMessage(name) + " is nested deeper than " +
                   std::to_string(kMaxFormNesting) + " levels";
        }
        // emplace leaves an existing entry alone, so known holds the first use. Names stay in the
        // map after their object closes, which makes them unique in the whole description, not
        // just among siblings.
        if (const auto [known, added] = objectLines_.emplace(name, line_); !added) {
            return "duplicate object name " + QuoteForMessage(name) + " (first used at line " +
                   std::to_string(known->second) + ")";
        }
        open_.push_back({FormObject{name, At(2).text, line_, {}, {}}, {}});
        return std::nullopt;
    }

    Fault Property() {
        std::string name = At(0).text;
        std::size_t next = 1;
        // For Font.Size = 9, next goes from 1 to 3, where the equals sign stands, and name grows
        // to Font.Size. Spaces around the dots are lost, so Font . Size is the same name.
        for (; At(next).Is('.'); next += 2) {
            if (At(next + 1).kind != Token::Kind::Identifier) {
                return Expected("a name after " + QuoteForMessage(name + "."), At(next + 1));
            }
            name += "." + At(next + 1).text;
        }
        if (!At(next).Is('=')) {
            // `Panel1 TPanel {` is more likely a header without its colon than a property.
            if (next == 1 && tokens_->back().Is('{')) {
                return Expected("\":\" after object name " + QuoteForMessage(name), At(1));
            }
            return Expected("\"=\" after property name " + QuoteForMessage(name), At(next));
        }
        FormValue value;
        ++next;
        if (Fault fault = Value(next, name, value)) {
            return fault;
        }
        if (next < tokens_->size()) {
            return Unexpected(At(next), " after the value of property " + QuoteForMessage(name));
        }
        if (open_.empty()) {
            return "property " + QuoteForMessage(name) + " outside of any object";
        }
        Open& owner = open_.back();
        if (const auto [known, added] = owner.propertyLines.emplace(name, line_); !added) {
            return "duplicate property " + QuoteForMessage(name) + " in object " +
                   QuoteForMessage(owner.object.name) + " (first set at line " +
                   std::to_string(known->second) + ")";
        }
        owner.object.properties.push_back({std::move(name), std::move(value), line_});
        return std::nullopt;
    }

    // The value at next, which moves past it.
    Fault Value(std::size_t& next, const std::string& property, FormValue& value) {
        const Token& token = At(next++);
        using Kind = FormValue::Kind;
        switch (token.kind) {
            case Token::Kind::End:
                return "missing value for property " + QuoteForMessage(property);
            case Token::Kind::Integer:
                value.kind = Kind::Integer;
                value.integer = token.integer;
                return std::nullopt;
            case Token::Kind::String:
            case Token::Kind::Identifier:
                value.text = token.text;
                // Only the exact spellings True and False are booleans; true is an identifier. A
                // quoted "True" also sets the flag but stays a string, so kind decides which field
                // counts.
                value.boolean = token.text == "True";
                value.kind = token.kind == Token::Kind::String        ? Kind::String
                             : value.boolean || token.text == "False" ? Kind::Boolean
                                                                      : Kind::Identifier;
                return std::nullopt;
            default:
                if (token.Is('[')) {
                    value.kind = Kind::Set;
                    return Set(next, " in the set of property " + QuoteForMessage(property), value);
                }
                return Expected("a value for property " + QuoteForMessage(property), token);
        }
    }

    // Starts just after the opening bracket and leaves next just after the closing one. In [A, B]
    // next steps from A over the comma to B, then past the bracket. [A,] is a fault, since a name
    // must follow a comma.
    Fault Set(std::size_t& next, const std::string& where, FormValue& value) {
        if (At(next).Is(']')) {
            ++next;
            return std::nullopt;
        }
        std::set<std::string> seen;
        for (;; next += 2) {
            const Token& element = At(next);
            if (element.kind != Token::Kind::Identifier) {
                return Expected(
                    value.set.empty() ? "a name or \"]\"" + where : "a name after \",\"" + where,
                    element);
            }
            if (!seen.insert(element.text).second) {
                return QuoteForMessage(element.text) + " appears twice" + where;
            }
            value.set.push_back(element.text);
            if (At(next + 1).Is(']')) {
                next += 2;
                return std::nullopt;
            }
            if (!At(next + 1).Is(',')) {
                return Expected("\",\" or \"]\"" + where, At(next + 1));
            }
        }
    }

    int line_ = 0;
    const Tokens* tokens_ = nullptr;
    std::vector<Open> open_;
    std::optional<FormObject> root_;
    std::map<std::string, int> objectLines_;
};

}  // namespace

// Indexed by the enumerator's value, so the names must keep the order of FormValue::Kind, and a
// new kind needs an entry here.
const char* KindName(FormValue::Kind kind) {
    constexpr const char* kNames[] = {"integer", "string", "identifier", "boolean", "set"};
    return kNames[static_cast<int>(kind)];
}

std::string QuoteForMessage(std::string_view text) {
    return "\"" + Shortened(text) + "\"";
}

ParseResult ParseFormDescription(std::string_view text) {
    Parser parser;
    int line = 1;
    for (std::size_t start = 0; start <= text.size(); ++line) {
        // On the last line find gives npos, which min turns into the end of the text; start then
        // passes the size and the loop ends. An empty text still counts as one empty line.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (Fault fault = parser.Line(Tokenize(text.substr(start, end - start)), line)) {
            return FormDescriptionError{line, std::move(*fault)};
        }
        start = end + 1;
    }
    // A final line break ends the last line rather than starting another.
    const bool endsWithBreak = !text.empty() && text.back() == '\n';
    return parser.Finish(line - 1 - (endsWithBreak ? 1 : 0));
}

}  // namespace vcl
