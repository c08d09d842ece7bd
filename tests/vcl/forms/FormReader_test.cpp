/*
 * Feeds form descriptions to ParseFormDescription and checks both answers it can give, a tree of
 * objects or an error with a line and a message; Ok() tells which of Root() and Error() applies.
 * Trees are compared as text: Dump walks the objects recursively and DumpValue renders their
 * values, so a single string comparison covers names, kinds, values, nesting and line numbers.
 * Errors are checked from a table of short faulty texts. The remaining tests use generated input,
 * such as deep nesting, cut-off forms, random pieces and huge tokens, where the point is that a
 * bounded answer comes back.
 */
#include "vcl/forms/FormReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

using namespace vcl;

// A small description with every kind of value, comments, blank lines and nested objects.
constexpr std::string_view kSample = R"(# a window

Main : TMain {
    Left = 192
    Caption = "Probe"   # a comment after a value
    Font.Style = []
    Visible = False
    OnCreate = Created
    Side : TPanel {

        Go : TButton {
            Caption = "Los!"
        }
    }
    Note : TLabel {
    }
}
)";

// Puts the kind's name in front of the value, so that an identifier and a string with the same
// characters give different texts: identifier Created against string <Created>. The angle brackets
// make an empty string visible as <>.
std::string DumpValue(const FormValue& value) {
    std::string text = KindName(value.kind);
    switch (value.kind) {
        case FormValue::Kind::Integer:
            return text + " " + std::to_string(value.integer);
        case FormValue::Kind::String:
            return text + " <" + value.text + ">";
        case FormValue::Kind::Identifier:
            return text + " " + value.text;
        case FormValue::Kind::Boolean:
            return text + (value.boolean ? " true" : " false");
        case FormValue::Kind::Set:
            text += " [";
            for (const std::string& element : value.set) {
                // Compares addresses, not contents, to find the last element, which gets no comma.
                // back() is reached only inside the loop, so it is not called on an empty set,
                // which comes out as [].
                text += element + (&element == &value.set.back() ? "" : ",");
            }
            return text + "]";
    }
    // Reached when the kind matches none of the cases above; the function then still returns the
    // bare name of the kind.
    return text;
}

// One line per object and property: its line number, then its text indented by its nesting.
void Dump(const FormObject& object, const std::string& indent, std::string& out) {
    // Right-aligns the line number in three columns, so 4 becomes two spaces and 4, and 11 becomes
    // one space and 11.
    const auto numbered = [&](int line, const std::string& text) {
        const std::string number = std::to_string(line);
        // The subtraction is unsigned. Without std::min a four-digit line number would make 3 - 4
        // wrap round to a huge count of spaces.
        out += std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + " " +
               indent + text + "\n";
    };
    numbered(object.line, object.name + " : " + object.className);
    // Properties come out before child objects wherever they stood in the source, because the tree
    // keeps the two in separate lists. The order between a property and a child shows only in
    // their line numbers.
    for (const FormProperty& property : object.properties) {
        numbered(property.line, "  " + property.name + " = " + DumpValue(property.value));
    }
    for (const FormObject& child : object.children) {
        Dump(child, indent + "  ", out);
    }
}

// Starts the recursive overload at the root with no indent and collects its output in one string.
std::string Dump(const FormObject& root) {
    std::string out;
    Dump(root, "", out);
    return out;
}

TEST(FormReader, ReadsObjectsAndPropertiesWithTheirLines) {
    const ParseResult result = ParseFormDescription(kSample);
    ASSERT_TRUE(result.Ok()) << result.Error().ToString();
    EXPECT_EQ(Dump(result.Root()), R"(  3 Main : TMain
  4   Left = integer 192
  5   Caption = string <Probe>
  6   Font.Style = set []
  7   Visible = boolean false
  8   OnCreate = identifier Created
  9   Side : TPanel
 11     Go : TButton
 12       Caption = string <Los!>
 15   Note : TLabel
)");
}

// The dump contains line numbers, so equal dumps also show that a carriage return followed by a
// line feed counts as one line break, and that no carriage return ends up in a name or value.
TEST(FormReader, ReadsWindowsLineEndings) {
    std::string crlf;
    for (char c : kSample) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const ParseResult plain = ParseFormDescription(kSample);
    const ParseResult windows = ParseFormDescription(crlf);
    ASSERT_TRUE(windows.Ok()) << windows.Error().ToString();
    EXPECT_EQ(Dump(windows.Root()), Dump(plain.Root()));
}

// The table covers the edges of the value syntax. Numbers reach both ends of the 32-bit range, may
// carry a plus sign and stay decimal with leading zeros, so 007 is 7. Keywords are case-sensitive:
// True is a boolean, true an identifier. A # inside quotes belongs to the string, and blanks
// around the equals sign and set elements are optional.
TEST(FormReader, ReadsEachKindOfValue) {
    const struct {
        std::string_view line;
        // The text DumpValue must give, with escapes already resolved and set elements joined by
        // bare commas.
        std::string_view expected;
    } cases[] = {
        {"V = 0", "integer 0"},
        {"V = -2147483648", "integer -2147483648"},
        {"V = +2147483647", "integer 2147483647"},
        {"V = 007", "integer 7"},
        {R"(V = "")", "string <>"},
        {R"(V = "a # b" # a comment)", "string <a # b>"},
        {R"(V = "say \"hi\" \\ \n.")", "string <say \"hi\" \\ \n.>"},
        {"V = \"Größe ✓\"", "string <Größe ✓>"},
        {"V = True", "boolean true"},
        {"V = False", "boolean false"},
        {"V = true", "identifier true"},
        {"V = clBtnFace", "identifier clBtnFace"},
        {"V=[ ]", "set []"},
        {"V = [fsBold]", "set [fsBold]"},
        {"V = [ fsBold , fsItalic,fsUnderline ]", "set [fsBold,fsItalic,fsUnderline]"},
        {"\tV\t=\t_x9\t", "identifier _x9"},
    };
    for (const auto& c : cases) {
        const std::string text = "A : B {\n" + std::string(c.line) + "\n}\n";
        const ParseResult result = ParseFormDescription(text);
        ASSERT_TRUE(result.Ok()) << c.line << ": " << result.Error().ToString();
        // An assertion rather than an expectation, because the next line indexes the first
        // property.
        ASSERT_EQ(result.Root().properties.size(), 1u) << c.line;
        EXPECT_EQ(DumpValue(result.Root().properties[0].value), c.expected) << c.line;
    }
}

TEST(FormReader, ReportsTheLineAndTheFault) {
    const struct {
        std::string_view text;
        int line;
        // A piece that must occur somewhere in the message, so the wording around it may change
        // without breaking the case.
        std::string_view message;
    } cases[] = {
        // Structure.
        {"", 1, "no object found"},
        {"# only a comment\n\n", 2, "no object found"},
        {"Left = 1\n", 1, R"(property "Left" outside of any object)"},
        {"}\n", 1, R"(unexpected "}": no object is open)"},
        {"A : B {\n}}\n", 2, R"(unexpected "}" after "}")"},
        {"A : B {\n  P : Q {\n    X = 1\n", 3, R"(missing "}" for object "P" opened at line 2)"},
        {"A : B {\n  X = 1\n", 2, R"(missing "}" for object "A" opened at line 1)"},
        {"A : B {\n}\nC : D {\n}\n", 3, R"(one root object, but object "C" follows)"},
        {"A : B {\n}\n\n  X = 1\n", 4, R"(unexpected "X" after the end of object "A")"},
        {"A : B {\n 1 = 2\n}", 2, R"(expected a property, an object header or "}", found "1")"},
        // Object headers.
        {"A B {\n}", 1, R"(expected ":" after object name "A", found "B")"},
        {"A : {\n}", 1, R"(expected a class name after "A :", found "{")"},
        {"A : B\n}", 1, R"(expected "{" after class name "B")"},
        {"A : B { X = 1\n}", 1, R"(unexpected "X" after "{")"},
        {"A : B {\n P : Q {\n  A : R {\n  }\n }\n}", 3,
         R"(duplicate object name "A" (first used at line 1))"},
        {"A : B {\n P : Q {\n  L : R {\n  }\n }\n S : T {\n  L : R {\n  }\n }\n}", 7,
         R"(duplicate object name "L" (first used at line 3))"},
        // Properties.
        {"A : B {\n  Caption \"x\"\n}", 2, R"(expected "=" after property name "Caption")"},
        {"A : B {\n  Font. = 1\n}", 2, R"(expected a name after "Font.", found "=")"},
        {"A : B {\n  X =\n}", 2, R"(missing value for property "X")"},
        {"A : B {\n  X = =\n}", 2, R"(expected a value for property "X", found "=")"},
        {"A : B {\n  X = 1 2\n}", 2, R"(unexpected "2" after the value of property "X")"},
        {"A : B {\n  Font.Name = \"a\"\n  Font.Name = \"b\"\n}", 3,
         R"(duplicate property "Font.Name" in object "A" (first set at line 2))"},
        // Values.
        {"A : B {\n  X = 99999999999\n}", 2, "number 99999999999 does not fit in 32 bits"},
        {"A : B {\n  X = 2147483648\n}", 2, "number 2147483648 does not fit in 32 bits"},
        {"A : B {\n  X = -2147483649\n}", 2, "number -2147483649 does not fit in 32 bits"},
        {"A : B {\n  X = 12px\n}", 2, R"(malformed number "12px")"},
        {"A : B {\n  X = 1e3\n}", 2, R"(malformed number "1e3")"},
        {"A : B {\n  X = - 1\n}", 2, R"(expected digits after "-")"},
        {"A : B {\n  X = \"abc\n}", 2, "unterminated string"},
        {"A : B {\n  X = \"abc\\\n}", 2, "unterminated string"},
        {"A : B {\n  X = \"a\\tb\"\n}", 2, R"(unknown escape "\t" in string)"},
        {"A : B {\n  X = @\n}", 2, R"(unexpected character "@")"},
        {"A : B {\n  X = \x01\n}", 2, "unexpected byte 0x01"},
        {"A : B {\n  S = [a,]\n}", 2, R"(expected a name after "," in the set of property "S")"},
        {"A : B {\n  S = [a b]\n}", 2, R"(expected "," or "]" in the set of property "S")"},
        {"A : B {\n  S = [a\n}", 2, R"(expected "," or "]" in the set of property "S")"},
        {"A : B {\n  S = [1]\n}", 2, R"(expected a name or "]" in the set of property "S")"},
        {"A : B {\n  S = [a, b, a]\n}", 2, R"("a" appears twice in the set of property "S")"},
        // A fault inside a token is reported as itself, wherever it stands.
        {"A : B {\n  X = @ \"\n}", 2, R"(unexpected character "@")"},
        {"A : B {\n  X = 1 \"\n}", 2, "unterminated string"},
        {"A : B { \"\n}", 1, "unterminated string"},
        {"A : B {\n} \x7F\n", 2, "unexpected byte 0x7F"},
        {"A : B {\n}\n@", 3, R"(unexpected character "@")"},
    };
    for (const auto& c : cases) {
        const ParseResult result = ParseFormDescription(c.text);
        ASSERT_FALSE(result.Ok()) << c.text;
        const FormDescriptionError& error = result.Error();
        EXPECT_EQ(error.line, c.line) << c.text << "\n-> " << error.ToString();
        EXPECT_NE(error.message.find(c.message), std::string::npos)
            << c.text << "\n-> " << error.ToString();
        EXPECT_EQ(error.ToString(), "line " + std::to_string(error.line) + ": " + error.message);
    }
}

std::string Nested(int depth) {
    std::string text;
    for (int i = 1; i <= depth; ++i) {
        text += "O" + std::to_string(i) + " : T {\n";
    }
    for (int i = 1; i <= depth; ++i) {
        text += "}\n";
    }
    return text;
}

TEST(FormReader, LimitsTheNesting) {
    const ParseResult deepest = ParseFormDescription(Nested(kMaxFormNesting));
    ASSERT_TRUE(deepest.Ok()) << deepest.Error().ToString();
    // The root counts as level 1. Each object has at most one child here, so following the first
    // child reaches the innermost one.
    int depth = 1;
    for (const FormObject* object = &deepest.Root(); !object->children.empty();
         object = &object->children[0]) {
        ++depth;
    }
    EXPECT_EQ(depth, kMaxFormNesting);

    // Far beyond the limit, so that a reader that recursed through the whole input before checking
    // could exhaust the stack.
    const ParseResult tooDeep = ParseFormDescription(Nested(100000));
    ASSERT_FALSE(tooDeep.Ok());
    EXPECT_EQ(tooDeep.Error().line, kMaxFormNesting + 1);
    EXPECT_NE(tooDeep.Error().message.find("nested deeper than 64 levels"), std::string::npos)
        << tooDeep.Error().ToString();
}

int LineCount(std::string_view text) {
    const int breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return std::max(1, breaks + 1 - (!text.empty() && text.back() == '\n' ? 1 : 0));
}

// Any input gives a tree or an error on one of its lines.
void ExpectTreeOrError(std::string_view text) {
    const ParseResult result = ParseFormDescription(text);
    if (!result.Ok()) {
        const FormDescriptionError& error = result.Error();
        EXPECT_GE(error.line, 1) << text;
        EXPECT_LE(error.line, LineCount(text)) << error.ToString() << "\n" << text;
        EXPECT_FALSE(error.message.empty()) << text;
        // Messages quote parts of the input, so a huge token must be shortened in them. The
        // 100,000-digit number further down depends on this bound.
        EXPECT_LT(error.message.size(), 300u) << error.message;
    }
}

TEST(FormReader, AnswersAnyInput) {
    for (std::size_t length = 0; length < kSample.size(); ++length) {
        const std::string_view prefix = kSample.substr(0, length);
        ExpectTreeOrError(prefix);
        // Only the prefix that lacks just the final line break still holds the whole form.
        EXPECT_EQ(ParseFormDescription(prefix).Ok(), length + 1 == kSample.size()) << prefix;
    }

    // Mostly pieces of the format, so that the reader gets past the first line now and then.
    const std::string_view pieces[] = {
        "A",  "b1", "_",  ":",    " ",  "{",  "}",
        "\n", "=",  ".",  "\"",   "\\", "[",  "]",
        ",",  "#",  "-7", "True", "\r", "\t", "99999999999999999999"};
    // A fixed seed repeats the same sequence of random numbers on each run, so a failing round can
    // be reproduced.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 120)(random);
        for (int i = 0; i < length; ++i) {
            // About one element in four is an arbitrary byte, including zero, control characters
            // and bytes that are not valid UTF-8. The length counts such elements, not bytes, as a
            // piece may hold several characters.
            if (random() % 4 == 0) {
                text += static_cast<char>(random() % 256);
            } else {
                text += pieces[random() % std::size(pieces)];
            }
        }
        ExpectTreeOrError(text);
    }

    ExpectTreeOrError("A : B {\n X = " + std::string(100000, '9') + "\n}");
    ExpectTreeOrError("A : B {\n X = [" + std::string(100000, '[') + "\n}");
    ExpectTreeOrError("A : B {\n" + std::string(100000, '\n') + "}");
}

}  // namespace
