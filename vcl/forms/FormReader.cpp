/*
 * Turns a form description into a tree of objects, or into the first fault with its line. Each
 * line is cut into tokens and handed to a parser, which keeps the objects still open on a stack
 * and moves each finished one into its parent, or into the root when none is left. The parser's
 * state carries over from line to line, so lines must come in order. Finish comes once after the
 * last, because a missing "}" or an empty description shows only at the end.
 */
#include "vcl/forms/FormReader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace vcl {
namespace {

using Fault = std::optional<std::string>;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNamePart(char c) {
    return IsNameStart(c) || IsDigit(c);
}
bool IsPrintable(char c) {
    // A space does not count as printable, so messages show it as byte 0x20. Bytes from 0x80 up
    // fail one of the two tests whether char is signed or not.
    return c > ' ' && c < 0x7f;
}

// At most about 40 bytes of text, never cut inside a UTF-8 character.
std::string Shortened(std::string_view text) {
    std::size_t shown = 40;
    if (text.size() <= shown) {
        return std::string(text);
    }
    // Continuation bytes of UTF-8 have the form 10xxxxxx. If the byte at the cut is one, the cut
    // moves back to its character's first byte: with a three-byte character at bytes 39 to 41, 39
    // bytes are kept.
    while (shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) {
        --shown;
    }
    return std::string(text.substr(0, shown)) + "...";
}

// A byte for a message: "@" when printable, else byte 0x01.
std::string Byte(char c) {
    char hex[8];
    // Without the cast, a byte from 0x80 up would become a negative int where char is signed and
    // print as a run of F digits.
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return IsPrintable(c) ? std::string("\"") + c + "\"" : std::string("byte ") + hex;
}

// One token of a line. A fault inside a token becomes an Invalid token holding the message, so
// that the parser meets the faults of a line in the order they are written.
struct Token {
    enum class Kind { Identifier, Integer, String, Symbol, Invalid, End };
    Kind kind = Kind::End;
    std::string text;  // Invalid: the message; String: unescaped contents; others as written
    std::int32_t integer = 0;

    // The kind is tested too, so the string "}" is not taken for the closing brace.
    bool Is(char symbol) const { return kind == Kind::Symbol && text[0] == symbol; }
    bool IsName() const { return kind == Kind::Identifier; }
    std::string Quoted() const { return (kind == Kind::String ? "string " : "") + Quote(); }
    std::string Quote() const { return QuoteForMessage(text); }
};

// The token at line[pos], which is not a space; moves pos past it.
Token ReadToken(std::string_view line, std::size_t& pos) {
    const auto invalid = [](std::string message) {
        return Token{Token::Kind::Invalid, std::move(message)};
    };
    const auto skip = [&](bool (*belongs)(char)) {
        while (pos < line.size() && belongs(line[pos])) {
            ++pos;
        }
    };
    const std::size_t start = pos;
    const char c = line[pos++];
    if (IsNameStart(c)) {
        skip(IsNamePart);
        return {Token::Kind::Identifier, std::string(line.substr(start, pos - start))};
    }
    if (IsDigit(c) || c == '-' || c == '+') {
        // Where the digits must begin: at c itself, or right after a sign. If pos is still there
        // after skipping, the sign stood alone.
        const std::size_t digits = IsDigit(c) ? start : pos;
        skip(IsDigit);
        if (pos == digits) {
            return invalid("expected digits after " + Byte(c));
        }
        const std::size_t end = pos;
        skip(IsNamePart);  // letters or digits glued to the number
        const std::string_view written = line.substr(start, pos - start);
        std::int32_t value = 0;  // from_chars takes a minus sign but no plus sign
        // For 12ab, end lies after the 2 and pos after the b, so the whole word is reported
        // instead of the number 12 followed by a name.
        if (pos != end) {
            return invalid("malformed number " + QuoteForMessage(written));
        }
        // +5 is read from the 5 and -5 from its sign, so -2147483648 fits while 2147483648 does
        // not. Everything up to end is digits by now, so only the range can fail.
        if (std::from_chars(line.data() + (c == '+' ? digits : start), line.data() + end, value)
                .ec != std::errc()) {
            return invalid("number " + Shortened(written) + " does not fit in 32 bits");
        }
        return {Token::Kind::Integer, std::string(written), value};
    }
    if (c == '"') {
        std::string contents;
        // An escaped quote is consumed inside the body, so the loop stops only at a bare quote or
        // at the end of the line. A "#" in here is ordinary text, since Tokenize looks for
        // comments only between tokens.
        while (pos < line.size() && line[pos] != '"') {
            char next = line[pos++];
            if (next == '\\' && pos < line.size()) {  // a backslash ending the line is unterminated
                next = line[pos++];
                if (next != '"' && next != '\\' && next != 'n') {
                    return invalid("unknown escape \"\\" +
                                   (IsPrintable(next) ? std::string(1, next) + "\""
                                                      : "\" followed by " + Byte(next)) +
                                   " in string");
                }
                next = next == 'n' ? '\n' : next;
            }
            contents += next;
        }
        if (pos == line.size()) {
            return invalid("unterminated string");
        }
        ++pos;  // past the closing quote
        return {Token::Kind::String, std::move(contents)};
    }
    if (std::string_view(":{}=[],.").find(c) != std::string_view::npos) {
        return {Token::Kind::Symbol, std::string(1, c)};
    }
    return invalid(std::string("unexpected ") + (IsPrintable(c) ? "character " : "") + Byte(c));
}

// The tokens of one line, up to a comment; at the first fault the list ends with it.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    while (tokens.empty() || tokens.back().kind != Token::Kind::Invalid) {
        // Counting \r as a space is what makes CR LF line ends work. When only spaces are left,
        // the search gives npos, which min turns into the line's size.
        pos = std::min(line.find_first_not_of(" \t\r\f\v", pos), line.size());
        if (pos == line.size() || line[pos] == '#') {
            break;
        }
        tokens.push_back(ReadToken(line, pos));
    }
    return tokens;
}

// Messages for a token in the wrong place. A token that is itself a fault is that fault.
std::string Unexpected(const Token& token, const std::string& where) {
    return token.kind == Token::Kind::Invalid ? token.text : "unexpected " + token.Quoted() + where;
}
std::string Expected(const std::string& what, const Token& found) {
    if (found.kind == Token::Kind::Invalid) {
        return found.text;
    }
    return "expected " + what + (found.kind == Token::Kind::End ? "" : ", found " + found.Quoted());
}

// Reads line by line; the objects not yet closed wait on a stack, so nesting costs no recursion.
class Parser {
public:
    Fault Line(const std::vector<Token>& tokens, int line) {
        line_ = line;
        // Valid only during this call: ParseFormDescription passes a temporary list, so Finish
        // must not look at tokens.
        tokens_ = &tokens;
        if (tokens.empty()) {
            return std::nullopt;
        }
        if (root_ && At(0).IsName() && At(1).Is(':')) {
            return "a description holds one root object, but object " + At(0).Quote() +
                   " follows the end of " + QuoteForMessage(root_->name);
        }
        // Once the root is closed, only blank and comment lines may follow. This comes before the
        // test for "}", so a surplus brace after the root is reported here and not by Close.
        if (root_) {
            return Unexpected(At(0), " after the end of object " + QuoteForMessage(root_->name));
        }
        if (At(0).Is('}')) {
            return Close();
        }
        if (!At(0).IsName()) {
            return Expected("a property, an object header or \"}\"", At(0));
        }
        // The second token decides: a name followed by ":" starts an object, and anything else is
        // read as a property, whose messages then cover a missing "=" or ":".
        return At(1).Is(':') ? Header() : Property();
    }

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
        // Moves the root out of the parser, so Finish can give its result only once.
        return std::move(*root_);
    }

private:
    // An object whose "}" has not been read yet. The lines of its properties serve only to report
    // duplicates, so they are dropped when it closes.
    struct Open {
        FormObject object;
        std::map<std::string, int> propertyLines;
    };

    // Past the last token this gives an End token, so callers can look ahead without checking the
    // length, and a line that stops early fails their next test.
    const Token& At(std::size_t i) const {
        static const Token end;
        return i < tokens_->size() ? (*tokens_)[i] : end;
    }

    Fault Close() {
        if (open_.empty()) {
            return "unexpected \"}\": no object is open";
        }
        if (tokens_->size() > 1) {
            return Unexpected(At(1), " after \"}\"");
        }
        // The object is moved out before pop_back destroys its entry; after that, back() is its
        // parent.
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
        if (!At(2).IsName()) {
            return Expected("a class name after " + QuoteForMessage(name + " :"), At(2));
        }
        if (!At(3).Is('{')) {
            return Expected("\"{\" after class name " + At(2).Quote(), At(3));
        }
        if (tokens_->size() > 4) {
            return Unexpected(At(4), " after \"{\"; an object's contents begin on the next line");
        }
        // Tested before the push: with 64 objects open, a 65th header is refused. The limit also
        // bounds how deep destroying the nested tree recurses.
        if (open_.size() >= kMaxFormNesting) {
            return "object " + At(0).Quote() + " is nested deeper than " +
                   std::to_string(kMaxFormNesting) + " levels";
        }
        // emplace leaves an existing entry alone, so known holds the line of the first use. Names
        // stay listed after their object closes, which makes them unique in the whole tree and not
        // just among siblings.
        if (const auto [known, added] = objectLines_.emplace(name, line_); !added) {
            return "duplicate object name " + At(0).Quote() + " (first used at line " +
                   std::to_string(known->second) + ")";
        }
        open_.push_back({FormObject{name, At(2).text, line_, {}, {}}, {}});
        return std::nullopt;
    }

    // Syntax is checked from left to right before the property's place and uniqueness, so a line
    // with several faults reports the malformed part first.
    Fault Property() {
        std::string name = At(0).text;
        std::size_t next = 1;
        // Each round takes a dot and a name. For Font.Name = "Arial", next goes from 1 to 3, where
        // the "=" must stand.
        for (; At(next).Is('.'); next += 2) {
            if (!At(next + 1).IsName()) {
                return Expected("a name after " + QuoteForMessage(name + "."), At(next + 1));
            }
            name += "." + At(next + 1).text;
        }
        const std::string quoted = QuoteForMessage(name);
        if (!At(next).Is('=')) {
            // `Panel1 TPanel {` is more likely a header without its colon than a property.
            if (next == 1 && tokens_->back().Is('{')) {
                return Expected("\":\" after object name " + quoted, At(1));
            }
            return Expected("\"=\" after property name " + quoted, At(next));
        }
        // Afterwards next is the index just past a single-token value; for a set it is just past
        // the "[", and Set moves it on. The check for surplus tokens below relies on this.
        const Token& token = At(++next);
        ++next;
        FormValue value;
        using Kind = FormValue::Kind;
        if (token.kind == Token::Kind::End) {
            return "missing value for property " + quoted;
        }
        if (token.kind == Token::Kind::Integer) {
            value.integer = token.integer;
        } else if (token.kind == Token::Kind::String || token.IsName()) {
            value.text = token.text;
            // Meaningful only when kind becomes Boolean: the quoted string "True" sets it as well
            // but stays a String. Case counts, so true is an Identifier.
            value.boolean = token.text == "True";
            value.kind = !token.IsName()                          ? Kind::String
                         : value.boolean || token.text == "False" ? Kind::Boolean
                                                                  : Kind::Identifier;
        } else if (token.Is('[')) {
            value.kind = Kind::Set;
            if (Fault fault = Set(next, " in the set of property " + quoted, value.set)) {
                return fault;
            }
        } else {
            return Expected("a value for property " + quoted, token);
        }
        if (next < tokens_->size()) {
            return Unexpected(At(next), " after the value of property " + quoted);
        }
        if (open_.empty()) {
            return "property " + quoted + " outside of any object";
        }
        Open& owner = open_.back();
        // The key is the full dotted name, so Font.Name and Font.Height do not collide. emplace
        // copies name, which leaves it intact for the move below.
        if (const auto [known, added] = owner.propertyLines.emplace(name, line_); !added) {
            return "duplicate property " + quoted + " in object " +
                   QuoteForMessage(owner.object.name) + " (first set at line " +
                   std::to_string(known->second) + ")";
        }
        owner.object.properties.push_back({std::move(name), std::move(value), line_});
        return std::nullopt;
    }

    // The elements of a set from just after its "["; moves next past its "]".
    Fault Set(std::size_t& next, const std::string& where, std::vector<std::string>& set) {
        // Each round takes an element and the token after it, and ends the set at "]" or goes on
        // at ",". An unclosed set cannot loop on, because At gives End past the line and End fails
        // either test.
        for (std::set<std::string> seen;;) {
            const Token& element = At(next++);
            // An immediate "]" is accepted only while the set is empty, so [] is valid but [a,] is
            // a fault.
            if (set.empty() && element.Is(']')) {
                return std::nullopt;
            }
            if (!element.IsName()) {
                return Expected((set.empty() ? "a name or \"]\"" : "a name after \",\"") + where,
                                element);
            }
            if (!seen.insert(element.text).second) {
                return element.Quote() + " appears twice" + where;
            }
            set.push_back(element.text);
            const Token& after = At(next++);
            if (after.Is(']')) {
                return std::nullopt;
            }
            if (!after.Is(',')) {
                return Expected(R"("," or "]")" + where, after);
            }
        }
    }

    int line_ = 0;
    const std::vector<Token>* tokens_ = nullptr;
    // Outermost object first; the last entry receives the properties and children being read.
    std::vector<Open> open_;
    // Set when the outermost object closes, never at its header.
    std::optional<FormObject> root_;
    std::map<std::string, int> objectLines_;
};

}  // namespace

const char* KindName(FormValue::Kind kind) {
    // Indexed by the value of Kind, so the names must keep the order of the enumerators, and a new
    // kind needs its name here.
    constexpr const char* kNames[] = {"integer", "string", "identifier", "boolean", "set"};
    return kNames[static_cast<int>(kind)];
}

std::string QuoteForMessage(std::string_view text) {
    return "\"" + Shortened(text) + "\"";
}

ParseResult ParseFormDescription(std::string_view text) {
    Parser parser;
    int line = 1;
    // With <= rather than <, an empty text still counts as one line. The last pass sets start to
    // size + 1, which ends the loop.
    for (std::size_t start = 0; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (Fault fault = parser.Line(Tokenize(text.substr(start, end - start)), line)) {
            return FormDescriptionError{line, std::move(*fault)};
        }
        start = end + 1;
    }
    // A final line break ends the last line rather than starting another.
    const bool endsWithBreak = !text.empty() && text.back() == '\n';
    // The loop leaves line one past the last it read. For "a\n" it reads "a" and an empty rest and
    // ends at 3, so the last line is 3 - 1 - 1 = 1; for "a" it ends at 2, which also gives 1.
    return parser.Finish(line - 1 - (endsWithBreak ? 1 : 0));
}

}  // namespace vcl
