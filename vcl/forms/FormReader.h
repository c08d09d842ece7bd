// Reading a form description into its tree: a form, its controls and their settings as data.
//
//     # a comment runs to the end of the line
//     Form1 : TForm1 {
//         Caption = "Zifferon"
//         Font.Style = []
//         OnCreate = FormCreate
//         Panel1 : TPanel {
//             Align = alRight
//         }
//     }
//
// - UTF-8 text; lines end with LF or CR LF. A "#" outside a string starts a comment.
// - An object is a header line `Name : Class {`, its properties and nested objects in any order,
//   and a line `}`. Names and classes are identifiers [A-Za-z_][A-Za-z0-9_]*.
// - A property is one line `Name = value`; its name may be dotted (Font.Name), without spaces.
// - A value is an integer (an optional sign, decimal digits, within 32 bits), a string ("..."
//   with the escapes \" \\ \n, ending on its line), True or False, another identifier (clBtnFace,
//   alRight, a handler's or a control's name), or a set: [] or [name, name, ...].
// - One root object and nothing after it; a property at most once per object; object names
//   unique in the whole tree; at most kMaxFormNesting levels of objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vcl {

struct FormValue {
    enum class Kind { Integer, String, Identifier, Boolean, Set };

    Kind kind = Kind::Integer;
    std::int32_t integer = 0;      // Integer
    bool boolean = false;          // Boolean
    std::string text;              // String: unescaped; Identifier, Boolean: as written
    std::vector<std::string> set;  // Set: the elements in written order
};

// "integer", "string", "identifier", "boolean" or "set", for messages.
const char* KindName(FormValue::Kind kind);

struct FormProperty {
    std::string name;  // with its dots: "Font.Name"
    FormValue value;
    int line = 0;
};

struct FormObject {
    std::string name, className;
    int line = 0;  // of its header
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

inline constexpr int kMaxFormNesting = 64;  // the root is level 1

// The first fault found in a description; lines count from 1.
struct FormDescriptionError {
    int line = 0;
    std::string message;

    // "line 7: expected \"=\" after property name \"Caption\""
    std::string ToString() const { return "line " + std::to_string(line) + ": " + message; }
};

// Either the root object of a description or the fault that stopped its reading.
class ParseResult {
public:
    ParseResult(FormObject root) : value_(std::move(root)) {}
    ParseResult(FormDescriptionError error) : value_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<FormObject>(value_); }
    const FormObject& Root() const { return std::get<FormObject>(value_); }
    const FormDescriptionError& Error() const { return std::get<FormDescriptionError>(value_); }

private:
    std::variant<FormObject, FormDescriptionError> value_;
};

// Any input gives a tree or the fault with its line, never a crash.
ParseResult ParseFormDescription(std::string_view text);

// `text` in double quotes for a message, cut short after about 40 bytes.
std::string QuoteForMessage(std::string_view text);

}  // namespace vcl
