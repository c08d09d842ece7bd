/*
 * Runs descriptions through ParseFormDescription and checks the tree or the error that comes back.
 * Trees are flattened by Dump and DumpValue into text with line numbers, so one string comparison
 * covers names, classes, values, nesting and source lines. Errors are compared by line and by a
 * part of their message. The later tests build their input with loops and a seeded random
 * generator, and ask just for a tree or a well-formed error. Each test checks Ok() before it reads
 * Root() or Error(), since a result holds one or the other.
 */
#include "vcl/FormDescriptionParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// The program's main window as a description.
constexpr std::string_view kMainForm = R"(# Zifferon's main window

Form1 : TForm1 {
    Left = 192
    Top = 143
    Width = 296
    Height = 218
    Caption = "Zifferon"
    Color = clBtnFace
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = "MS Sans Serif"
    Font.Style = []
    OldCreateOrder = False
    OnCreate = FormCreate
    PixelsPerInch = 96
    TextHeight = 13
    Panel1 : TPanel {
        Left = 186
        Top = 0
        Width = 102
        Height = 191
        Align = alRight
        TabOrder = 0

        Label1 : TLabel {
            Left = 30
            Top = 22
            Width = 37
            Height = 13
            Caption = "Reihen:"
        }
        Label2 : TLabel {   # the start number's label
            Left = 29
            Top = 81
            Width = 44
            Height = 13
            Caption = "Startzahl:"
        }
        SpinEdit1 : TSpinEdit {
            Left = 23
            Top = 44
            Width = 58
            Height = 22
            MinValue = 3
            MaxValue = 49
            Increment = 2
            Value = 3
            TabOrder = 0
        }
        SpinEdit2 : TSpinEdit {
            Left = 22
            Top = 98
            Width = 58
            Height = 22
            MinValue = 1
            MaxValue = 50
            Value = 1
            TabOrder = 1
        }
        Button1 : TButton {
            Left = 17
            Top = 135
            Width = 75
            Height = 25
            Caption = "Erzeugen!"
            TabOrder = 2
            OnClick = Button1Click
        }
    }
}
)";

// Puts the kind's name in front of the value, so that a string and an identifier with the same
// text still differ: "string <x>" against "identifier x". The angle brackets make an empty string
// and spaces at either end visible.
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
                // The last element is recognised by its address, not its text, so the comma is
                // left out after that one alone: a and b give "[a,b]". An empty set skips the
                // loop, so back() is not called on it.
                text += element + (&element == &value.set.back() ? "" : ",");
            }
            return text + "]";
    }
    // Reached when the kind matches no case above; the kind's name is then the whole text.
    return text;
}

// One line per object and property: its line number, then its text indented by its nesting.
void Dump(const FormObject& object, const std::string& indent, std::string& out) {
    const auto numbered = [&](int line, const std::string& text) {
        const std::string number = std::to_string(line);
        out += std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + " " +
               indent + text + "\n";
    };
    numbered(object.line, object.name + " : " + object.className);
    for (const FormProperty& property : object.properties) {
        // A value has to start on the line of its property's name. This is checked here because
        // the dump prints the property's line alone.
        EXPECT_EQ(property.value.line, property.line) << property.name;
        numbered(property.line, "  " + property.name + " = " + DumpValue(property.value));
    }
    for (const FormObject& child : object.children) {
        // The child's header lines up with its parent's properties, since those are also printed
        // two spaces further in than the parent.
        Dump(child, indent + "  ", out);
    }
}

std::string Dump(const FormObject& root) {
    std::string out;
    Dump(root, "", out);
    return out;
}

TEST(FormDescriptionParser, ReadsTheMainFormIntoItsTree) {
    const ParseResult result = ParseFormDescription(kMainForm);
    ASSERT_TRUE(result.Ok()) << result.Error().ToString();
    // The dump starts at 3 because the description opens with a comment and a blank line. The gaps
    // in the numbering are lines without an object or property: 26 is blank, and 33 is the closing
    // brace of Label1.
    EXPECT_EQ(Dump(result.Root()), R"(  3 Form1 : TForm1
  4   Left = integer 192
  5   Top = integer 143
  6   Width = integer 296
  7   Height = integer 218
  8   Caption = string <Zifferon>
  9   Color = identifier clBtnFace
 10   Font.Charset = identifier DEFAULT_CHARSET
 11   Font.Color = identifier clWindowText
 12   Font.Height = integer -11
 13   Font.Name = string <MS Sans Serif>
 14   Font.Style = set []
 15   OldCreateOrder = boolean false
 16   OnCreate = identifier FormCreate
 17   PixelsPerInch = integer 96
 18   TextHeight = integer 13
 19   Panel1 : TPanel
 20     Left = integer 186
 21     Top = integer 0
 22     Width = integer 102
 23     Height = integer 191
 24     Align = identifier alRight
 25     TabOrder = integer 0
 27     Label1 : TLabel
 28       Left = integer 30
 29       Top = integer 22
 30       Width = integer 37
 31       Height = integer 13
 32       Caption = string <Reihen:>
 34     Label2 : TLabel
 35       Left = integer 29
 36       Top = integer 81
 37       Width = integer 44
 38       Height = integer 13
 39       Caption = string <Startzahl:>
 41     SpinEdit1 : TSpinEdit
 42       Left = integer 23
 43       Top = integer 44
 44       Width = integer 58
 45       Height = integer 22
 46       MinValue = integer 3
 47       MaxValue = integer 49
 48       Increment = integer 2
 49       Value = integer 3
 50       TabOrder = integer 0
 52     SpinEdit2 : TSpinEdit
 53       Left = integer 22
 54       Top = integer 98
 55       Width = integer 58
 56       Height = integer 22
 57       MinValue = integer 1
 58       MaxValue = integer 50
 59       Value = integer 1
 60       TabOrder = integer 1
 62     Button1 : TButton
 63       Left = integer 17
 64       Top = integer 135
 65       Width = integer 75
 66       Height = integer 25
 67       Caption = string <Erzeugen!>
 68       TabOrder = integer 2
 69       OnClick = identifier Button1Click
)");
    // Button1 is looked up through the panel, its direct parent in the description, and a name
    // that was never set gives a null property.
    const FormObject* panel = result.Root().FindChild("Panel1");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->FindChild("Button1"), nullptr);
    EXPECT_EQ(panel->FindChild("Button1")->FindProperty("OnClick")->value.text, "Button1Click");
    EXPECT_EQ(result.Root().FindProperty("Missing"), nullptr);
}

TEST(FormDescriptionParser, ReadsWindowsLineEndings) {
    std::string crlf;
    for (char c : kMainForm) {
        // The form's text has bare line feeds, so each of them becomes one carriage return and
        // line feed pair.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const ParseResult plain = ParseFormDescription(kMainForm);
    const ParseResult windows = ParseFormDescription(crlf);
    ASSERT_TRUE(windows.Ok()) << windows.Error().ToString();
    // The dumps contain line numbers, so their equality also shows that a pair counts as one line
    // break and that no carriage return ends up in a value.
    EXPECT_EQ(Dump(windows.Root()), Dump(plain.Root()));
}

TEST(FormDescriptionParser, ReadsEachKindOfValue) {
    // Each input is one property line and each expectation is DumpValue's text. Where the input is
    // a raw literal, \n is a backslash and an n, while in the expectation it is a real line break,
    // which shows that the escape was resolved. The integers include both ends of the 32-bit
    // range, and 007 is read as decimal 7. True and False are booleans in exactly this spelling; a
    // lower-case true is an ordinary identifier.
    const struct {
        std::string_view line;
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
        // The line break before the closing brace is needed: in the case that ends with a comment,
        // a brace on the same line would belong to the comment and the object would stay open.
        const std::string text = "A : B {\n" + std::string(c.line) + "\n}\n";
        const ParseResult result = ParseFormDescription(text);
        ASSERT_TRUE(result.Ok()) << c.line << ": " << result.Error().ToString();
        // Stops the test here on a wrong count, because the next line reads the first property.
        ASSERT_EQ(result.Root().properties.size(), 1u) << c.line;
        EXPECT_EQ(DumpValue(result.Root().properties[0].value), c.expected) << c.line;
    }
}

TEST(FormDescriptionParser, ReportsTheLineAndTheFault) {
    // Object names have to be unique in the whole tree, not just among siblings: L under P and
    // again under S is refused. Property names have to be unique within their object. The last
    // group fixes which fault wins when two are possible: after "X = 1", a lone quote is an
    // unterminated string, not an unexpected token after the value.
    const struct {
        std::string_view text;
        // Counted from 1, also for empty text.
        int line;
        // A fragment that the message has to contain, so its remaining wording may change without
        // touching the table.
        std::string_view message;
    } cases[] = {
        // Structure.
        {"", 1, "no object found"},
        {"# only a comment\n\n", 2, "no object found"},
        {"Left = 1\n", 1, R"(property "Left" outside of any object)"},
        {"}\n", 1, R"(unexpected "}": no object is open)"},
        {"A : B {\n}}\n", 2, R"(unexpected "}" after "}")"},
        {"A : B {\n  P : Q {\n    X = 1\n", 3, R"(missing "}" for object "P" opened at line 2)"},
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
        // Error() is read next, so a text that parses after all must end the test here.
        ASSERT_FALSE(result.Ok()) << c.text;
        const FormDescriptionError& error = result.Error();
        EXPECT_EQ(error.line, c.line) << c.text << "\n-> " << error.ToString();
        EXPECT_NE(error.message.find(c.message), std::string::npos)
            << c.text << "\n-> " << error.ToString();
        // ToString adds nothing but the line number in front of the message.
        EXPECT_EQ(error.ToString(), "line " + std::to_string(error.line) + ": " + error.message);
    }
}

// Builds a single chain of objects, one header per line, so that object number i is opened on line
// i. Depth 2 gives the headers O1 and O2 followed by two closing braces. The number in the name
// keeps the names distinct, as a repeated one would be refused as a duplicate before the depth
// matters.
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

TEST(FormDescriptionParser, LimitsTheNesting) {
    const ParseResult deepest = ParseFormDescription(Nested(kMaxFormNesting));
    ASSERT_TRUE(deepest.Ok()) << deepest.Error().ToString();
    // The root is level 1, and each step down to a first child adds one, so the count ends at the
    // number of headers written.
    int depth = 1;
    for (const FormObject* object = &deepest.Root(); !object->children.empty();
         object = &object->children[0]) {
        ++depth;
    }
    EXPECT_EQ(depth, kMaxFormNesting);

    // Far more levels than allowed: the reader has to give up at the first header beyond the limit
    // instead of following the input down, which could exhaust the stack if it recursed for each
    // level.
    const ParseResult tooDeep = ParseFormDescription(Nested(100000));
    ASSERT_FALSE(tooDeep.Ok());
    // Header i stands on line i, so the first refused one is on the line after the limit.
    EXPECT_EQ(tooDeep.Error().line, kMaxFormNesting + 1);
    // The limit is written out as 64 in this text, so a message with another limit needs a change
    // here as well.
    EXPECT_NE(tooDeep.Error().message.find("nested deeper than 64 levels"), std::string::npos)
        << tooDeep.Error().ToString();
}

// Counts lines the way the parser's errors do: a final line break ends the last line and does not
// start another. "a\nb" has 2 lines, "a\n" has 1, and empty text counts as 1, which leaves a valid
// line for its error.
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
        // A fault found at the end of the input must not point to a line past the last one.
        EXPECT_LE(error.line, LineCount(text)) << error.ToString() << "\n" << text;
        EXPECT_FALSE(error.message.empty()) << text;
        // Messages quote parts of the input, so this bound requires that a very long token, such
        // as the number of 100000 digits below, is not repeated in full.
        EXPECT_LT(error.message.size(), 300u) << error.message;
    }
}

TEST(FormDescriptionParser, AnswersAnyInput) {
    // Cuts the form after each byte in turn, so the input also ends inside names, numbers,
    // strings, sets and comments. The complete text is left out, as the loop stops one short of
    // it.
    for (std::size_t length = 0; length < kMainForm.size(); ++length) {
        const std::string_view prefix = kMainForm.substr(0, length);
        ExpectTreeOrError(prefix);
        // Only the prefix that lacks just the final line break still holds the whole form.
        EXPECT_EQ(ParseFormDescription(prefix).Ok(), length + 1 == kMainForm.size()) << prefix;
    }

    // Mostly pieces of the format, so that the reader gets past the first line now and then.
    const std::string_view pieces[] = {
        "A",  "b1", "_",  ":",    " ",  "{",  "}",
        "\n", "=",  ".",  "\"",   "\\", "[",  "]",
        ",",  "#",  "-7", "True", "\r", "\t", "99999999999999999999"};
    // The fixed seed makes a failing round repeat on the next run. The engine's numbers are set by
    // the standard but those of uniform_int_distribution are not, so another standard library may
    // produce other texts.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Counts pieces, not bytes. A length of 0 gives empty text, which has to be answered too.
        const int length = std::uniform_int_distribution<int>(0, 120)(random);
        for (int i = 0; i < length; ++i) {
            // About one step in four adds an arbitrary byte, which may be zero or break a UTF-8
            // sequence. The text is passed on with its length, so a zero byte does not end it
            // early.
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
