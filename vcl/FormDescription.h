// The tree of a form description: a form, its controls and their settings as data.
//
// The text format, read by ParseFormDescription (vcl/FormDescriptionParser.h):
//
//     # a comment runs to the end of the line
//     Form1 : TForm1 {
//         Left = 192
//         Caption = "Zifferon"
//         Color = clBtnFace
//         Font.Name = "MS Sans Serif"
//         Font.Height = -11
//         Font.Style = []
//         OldCreateOrder = False
//         OnCreate = FormCreate
//         Panel1 : TPanel {
//             Align = alRight
//             Button1 : TButton {
//                 Caption = "Erzeugen!"
//                 OnClick = Button1Click
//             }
//         }
//     }
//
// - The text is UTF-8; lines end with LF or CR LF. Blank lines and comments may stand
//   anywhere; a "#" outside a string starts a comment that runs to the end of the line.
// - An object is a header line `Name : Class {`, then its properties and nested objects in any
//   order, then a line `}`. Names and classes are identifiers [A-Za-z_][A-Za-z0-9_]*.
// - A property is one line `Name = value`; its name is one or more identifiers joined by dots
//   (Font.Name), with no spaces around the dots.
// - A value is one of:
//     integer     an optional sign directly followed by decimal digits, within 32 bits (-11)
//     string      "..." with the escapes \" \\ \n; other bytes, UTF-8 included, are taken as
//                 they stand; a string ends on its own line
//     boolean     True or False (spelled exactly so)
//     identifier  any other identifier (clBtnFace, alRight, the handler name FormCreate)
//     set         [] or identifiers in brackets, separated by commas: [fsBold, fsItalic]
// - A description holds exactly one root object and nothing after it but blank lines and
//   comments. A property is set at most once in its object; object names are unique in the
//   whole tree; objects nest at most kMaxFormNesting levels deep (the root is level 1; the
//   limit is in vcl/FormDescriptionParser.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One property's value. Line numbers count from 1.
struct FormValue {
    enum class Kind { Integer, String, Identifier, Boolean, Set };

    Kind kind = Kind::Integer;
    std::int32_t integer = 0;      // for Integer
    bool boolean = false;          // for Boolean
    std::string text;              // String: its contents, unescaped; Identifier and Boolean: the
                                   // word as written
    std::vector<std::string> set;  // for Set: the elements in written order
    int line = 0;
};

// One `Name = value` line; the name keeps its dots ("Font.Name").
struct FormProperty {
    std::string name;
    FormValue value;
    int line = 0;
};

// One `Name : Class { ... }` object: its properties and nested objects in written order.
struct FormObject {
    std::string name, className;
    int line = 0;  // the line of its header
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;

    // The property of that exact name, or nullptr.
    const FormProperty* FindProperty(std::string_view propertyName) const {
        for (const FormProperty& property : properties) {
            if (property.name == propertyName) {
                return &property;
            }
        }
        return nullptr;
    }

    // The direct child of that name, or nullptr.
    const FormObject* FindChild(std::string_view childName) const {
        for (const FormObject& child : children) {
            if (child.name == childName) {
                return &child;
            }
        }
        return nullptr;
    }
};

// The lower-case name of a value kind, for messages: "integer", "string", "identifier",
// "boolean", "set".
inline const char* KindName(FormValue::Kind kind) {
    switch (kind) {
        case FormValue::Kind::Integer:
            return "integer";
        case FormValue::Kind::String:
            return "string";
        case FormValue::Kind::Identifier:
            return "identifier";
        case FormValue::Kind::Boolean:
            return "boolean";
        case FormValue::Kind::Set:
            return "set";
    }
    return "unknown";
}
