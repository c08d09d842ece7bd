/*
 * Builds the object tree from the text one line at a time, since a line is a whole statement: a
 * header, a property or a closing brace. ParseFormDescription feeds the tokens of each line to
 * ReadLine and calls Finish once at the end. Open objects wait on a stack, and a closing brace
 * moves the innermost one into its parent or, for the outermost, into the root. The reading
 * methods return a bare message on a fault; ReadLine adds the line number, and the first fault
 * ends the parse.
 */
#include "vcl/FormDescriptionParser.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "vcl/FormDescriptionLexer.h"

namespace {

using Tokens = std::vector<FormToken>;
using Fault = std::optional<std::string>;

// An object whose closing "}" has not been read yet.
struct OpenObject {
    // Not yet among its parent's children; it is moved there when its "}" is read.
    FormObject object;
    std::map<std::string, int, std::less<>> propertyLines;  // to find properties set twice
};

// The last line of the text; a final line break ends the last line rather than starting one.
int LastLine(std::string_view text) {
    int lines = 1;
    // Writing i + 1 < size() instead of i < size() - 1 matters for empty text, where the
    // subtraction would wrap around. "a\nb\n" gives 2, because the final line break is not
    // counted.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
        }
    }
    return lines;
}

// Reads the description line by line, keeping the objects still open on a stack so that deep
// nesting costs no recursion.
class Parser {
public:
    // Lines must come in written order, as the stack carries over from one to the next. After an
    // error the parser is not meant to be fed further. Blank and comment lines have no tokens and
    // change nothing.
    std::optional<FormDescriptionError> ReadLine(const Tokens& tokens, int line) {
        line_ = line;
        if (tokens.empty()) {
            return std::nullopt;
        }
        Fault fault = ReadStatement(tokens);
        if (fault) {
            return FormDescriptionError{line, std::move(*fault)};
        }
        return std::nullopt;
    }

    // Call this once, after the last line, since it moves the tree out. An open object is checked
    // for first: root_ is still empty then, and "no object found" would hide the missing brace.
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
    // Needs at least one token, which ReadLine ensures.
    Fault ReadStatement(const Tokens& tokens) {
        if (root_) {
            return AfterRoot(tokens);
        }
        const FormToken& first = tokens[0];
        if (first.IsSymbol('}')) {
            return ReadClose(tokens);
        }
        if (first.kind != FormToken::Kind::Identifier) {
            return Expected("a property, an object header or \"}\"", first);
        }
        // The second token tells a header from a property, since both begin with an identifier.
        if (tokens.size() > 1 && tokens[1].IsSymbol(':')) {
            return ReadHeader(tokens);
        }
        return ReadProperty(tokens);
    }

    Fault AfterRoot(const Tokens& tokens) const {
        const std::string rootName = QuoteForMessage(root_->name);
        if (tokens.size() > 1 && tokens[0].kind == FormToken::Kind::Identifier &&
            tokens[1].IsSymbol(':')) {
            return "a description holds one root object, but object " +
                   QuoteForMessage(tokens[0].text) + " follows the end of " + rootName;
        }
        return Unexpected(tokens[0], " after the end of object " + rootName);
    }

    // `}`
    Fault ReadClose(const Tokens& tokens) {
        if (open_.empty()) {
            return std::string("unexpected \"}\": no object is open");
        }
        // Lexer faults count too: Unexpected passes on the message of an Invalid token, so a bad
        // character after the brace is reported as such.
        if (tokens.size() > 1) {
            return Unexpected(tokens[1], " after \"}\"");
        }
        // The object is moved out before pop_back destroys its entry; after that, back() is the
        // parent. Siblings close in the order they were opened, so children keep their written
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

    // `Name : Class {`
    Fault ReadHeader(const Tokens& tokens) {
        const std::string& name = tokens[0].text;
        // The checks run from left to right, so the leftmost fault in the header is the one
        // reported.
        if (tokens.size() < 3 || tokens[2].kind != FormToken::Kind::Identifier) {
            return Expected("a class name after " + QuoteForMessage(name + " :"), At(tokens, 2));
        }
        const std::string& className = tokens[2].text;
        if (tokens.size() < 4 || !tokens[3].IsSymbol('{')) {
            return Expected("\"{\" after class name " + QuoteForMessage(className), At(tokens, 3));
        }
        if (tokens.size() > 4) {
            return Unexpected(tokens[4],
                              " after \"{\"; an object's contents begin on the next line");
        }
        // open_ does not hold the new object yet: with 64 objects open, the next would be level 65
        // and is refused.
        if (static_cast<int>(open_.size()) >= kMaxFormNesting) {
            return "object " + QuoteForMessage(name) + " is nested deeper than " +
                   std::to_string(kMaxFormNesting) + " levels";
        }
        // Entries stay after their object closes, so a name used in one panel is also refused in
        // another. emplace leaves an existing entry alone, so on a duplicate known->second is the
        // line of the first use.
        const auto [known, added] = objectLines_.emplace(name, line_);
        if (!added) {
            return "duplicate object name " + QuoteForMessage(name) + " (first used at line " +
                   std::to_string(known->second) + ")";
        }
        FormObject object;
        object.name = name;
        object.className = className;
        object.line = line_;
        open_.push_back(OpenObject{std::move(object), {}});
        return std::nullopt;
    }

    // `Name.Part = value`
    Fault ReadProperty(const Tokens& tokens) {
        // Font.Name = "Arial" arrives as Font, ".", Name, "=" and the string. The loop joins the
        // first three into one name and moves next from 1 to 3, where the "=" must stand.
        std::string name = tokens[0].text;
        std::size_t next = 1;
        while (next < tokens.size() && tokens[next].IsSymbol('.')) {
            const FormToken& part = At(tokens, next + 1);
            if (part.kind != FormToken::Kind::Identifier) {
                return Expected("a name after " + QuoteForMessage(name + "."), part);
            }
            name += "." + part.text;
            next += 2;
        }
        if (next >= tokens.size() || !tokens[next].IsSymbol('=')) {
            // `Panel1 TPanel {` is more likely a header without its colon than a property.
            if (next == 1 && tokens.back().IsSymbol('{')) {
                return Expected("\":\" after object name " + QuoteForMessage(name),
                                At(tokens, next));
            }
            return Expected("\"=\" after property name " + QuoteForMessage(name), At(tokens, next));
        }
        ++next;
        FormValue value;
        value.line = line_;
        if (Fault fault = ReadValue(tokens, next, name, value)) {
            return fault;
        }
        if (next < tokens.size()) {
            return Unexpected(tokens[next],
                              " after the value of property " + QuoteForMessage(name));
        }
        // This comes after the syntax checks, so a malformed line outside an object is reported
        // for its syntax first. It must stay ahead of open_.back(), which is undefined on an empty
        // stack.
        if (open_.empty()) {
            return "property " + QuoteForMessage(name) + " outside of any object";
        }
        OpenObject& owner = open_.back();
        // The map gets its own copy of the name, because the original is still needed for the
        // message and is moved into the property below.
        const auto [known, added] = owner.propertyLines.emplace(name, line_);
        if (!added) {
            return "duplicate property " + QuoteForMessage(name) + " in object " +
                   QuoteForMessage(owner.object.name) + " (first set at line " +
                   std::to_string(known->second) + ")";
        }
        owner.object.properties.push_back(FormProperty{std::move(name), std::move(value), line_});
        return std::nullopt;
    }

    // Reads the value at tokens[next] into `value` and moves next past it.
    Fault ReadValue(const Tokens& tokens, std::size_t& next, const std::string& property,
                    FormValue& value) {
        if (next >= tokens.size()) {
            return "missing value for property " + QuoteForMessage(property);
        }
        // next moves past the token before its kind is known, so ReadSet starts right behind the
        // "[".
        const FormToken& token = tokens[next++];
        switch (token.kind) {
            case FormToken::Kind::Integer:
                value.kind = FormValue::Kind::Integer;
                value.integer = token.integer;
                return std::nullopt;
            case FormToken::Kind::String:
                value.kind = FormValue::Kind::String;
                value.text = token.text;
                return std::nullopt;
            case FormToken::Kind::Identifier:
                value.text = token.text;
                // The comparison is exact: "true" stays an identifier and is left for whoever
                // applies the setting to refuse.
                if (token.text == "True" || token.text == "False") {
                    value.kind = FormValue::Kind::Boolean;
                    value.boolean = token.text == "True";
                } else {
                    value.kind = FormValue::Kind::Identifier;
                }
                return std::nullopt;
            case FormToken::Kind::Symbol:
                if (token.IsSymbol('[')) {
                    value.kind = FormValue::Kind::Set;
                    return ReadSet(tokens, next, property, value.set);
                }
                break;
            // An Invalid token leaves the switch for Expected, which returns the lexer's own
            // message instead of "expected a value".
            case FormToken::Kind::Invalid:
            case FormToken::Kind::End:
                break;
        }
        return Expected("a value for property " + QuoteForMessage(property), token);
    }

    // Reads the rest of a set after its "[" and moves next past its "]".
    Fault ReadSet(const Tokens& tokens, std::size_t& next, const std::string& property,
                  std::vector<std::string>& elements) {
        const std::string where = " in the set of property " + QuoteForMessage(property);
        if (At(tokens, next).IsSymbol(']')) {
            ++next;
            return std::nullopt;
        }
        std::set<std::string, std::less<>> seen;
        for (;;) {
            const FormToken& element = At(tokens, next);
            // "[fsBold,]" fails here: after the comma the next element is "]", and since elements
            // is not empty the message asks for a name after the comma.
            if (element.kind != FormToken::Kind::Identifier) {
                return Expected(
                    elements.empty() ? "a name or \"]\"" + where : "a name after \",\"" + where,
                    element);
            }
            if (!seen.insert(element.text).second) {
                return QuoteForMessage(element.text) + " appears twice" + where;
            }
            elements.push_back(element.text);
            const FormToken& separator = At(tokens, next + 1);
            // Steps over the element and its separator together, so next is already past the "]"
            // on success. At the end of the line it can overshoot the tokens, but then a fault is
            // returned and next is not used again.
            next += 2;
            if (separator.IsSymbol(']')) {
                return std::nullopt;
            }
            if (!separator.IsSymbol(',')) {
                return Expected("\",\" or \"]\"" + where, separator);
            }
        }
    }

    // The token at index i, or an end-of-line token past the end.
    static const FormToken& At(const Tokens& tokens, std::size_t i) {
        // Static, so that the returned reference stays valid after the call. It lets the readers
        // look ahead without checking the length first.
        static const FormToken endOfLine{FormToken::Kind::End, "", 0};
        return i < tokens.size() ? tokens[i] : endOfLine;
    }

    // "unexpected <token><where>"; a token that is itself a fault reports that fault.
    static std::string Unexpected(const FormToken& token, const std::string& where) {
        if (token.kind == FormToken::Kind::Invalid) {
            return token.text;
        }
        return "unexpected " + DescribeToken(token) + where;
    }

    // "expected <what>, found <token>"; a token that is itself a fault reports that fault.
    static std::string Expected(const std::string& what, const FormToken& found) {
        if (found.kind == FormToken::Kind::Invalid) {
            return found.text;
        }
        // A line that simply stops gets no "found" part: "Caption" alone gives: expected "=" after
        // property name "Caption".
        if (found.kind == FormToken::Kind::End) {
            return "expected " + what;
        }
        return "expected " + what + ", found " + DescribeToken(found);
    }

    int line_ = 0;
    // The innermost object is at the back, and the size is the current nesting depth.
    std::vector<OpenObject> open_;
    // Set when the outermost object closes. From then on open_ stays empty, because ReadStatement
    // sends all further statements to AfterRoot.
    std::optional<FormObject> root_;
    std::map<std::string, int, std::less<>> objectLines_;  // to find object names used twice
};

}  // namespace

ParseResult ParseFormDescription(std::string_view text) {
    Parser parser;
    int line = 1;
    std::size_t start = 0;
    // With <=, text that is empty or ends in a line break yields one last empty line, which has no
    // tokens and does no harm. For "}\n" the second pass starts at 2, the size, which find and
    // substr both accept.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // Setting end to the size makes start one more than the size below, which ends the
            // loop after the last line.
            end = text.size();
        }
        if (auto error = parser.ReadLine(TokenizeFormLine(text.substr(start, end - start)), line)) {
            return std::move(*error);
        }
        start = end + 1;
        ++line;
    }
    // The loop's own counter is past the last line by now, so faults found at the end take their
    // line number from LastLine.
    return parser.Finish(LastLine(text));
}
