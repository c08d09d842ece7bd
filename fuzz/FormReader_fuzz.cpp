// Any text given to the form reader gives a tree or a fault on one of its lines, without a crash
// or undefined behaviour; a tree written back as a description reads as the same tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/Expect.h"
#include "vcl/forms/FormReader.h"

namespace {

using vcl::FormObject;
using vcl::FormValue;

int LineCount(std::string_view text) {
    const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return std::max(1, breaks + 1 - (!text.empty() && text.back() == '\n' ? 1 : 0));
}

bool IsName(std::string_view name) {
    const auto start = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    return !name.empty() && start(name[0]) && std::all_of(name.begin(), name.end(), [&](char c) {
        return start(c) || (c >= '0' && c <= '9');
    });
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? "\\\"" : c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
    }
    return quoted + "\"";
}

std::string Written(const FormValue& value) {
    switch (value.kind) {
        case FormValue::Kind::Integer:
            return std::to_string(value.integer);
        case FormValue::Kind::String:
            return Quoted(value.text);
        case FormValue::Kind::Identifier:
        case FormValue::Kind::Boolean:
            return value.text;
        case FormValue::Kind::Set: {
            std::string set = "[";
            for (const std::string& element : value.set) {
                set += (set.size() > 1 ? ", " : "") + element;
            }
            return set + "]";
        }
    }
    return {};
}

// The tree as a description again, one object or property a line.
void Write(const FormObject& object, std::string& out) {
    out += object.name + " : " + object.className + " {\n";
    for (const auto& property : object.properties) {
        out += property.name + " = " + Written(property.value) + "\n";
    }
    for (const FormObject& child : object.children) {
        Write(child, out);
    }
    out += "}\n";
}

// The tree without its line numbers, for comparing two readings.
void Shape(const FormObject& object, std::string& out) {
    out += "(" + object.name + ":" + object.className;
    for (const auto& property : object.properties) {
        out += " " + property.name + "=" + vcl::KindName(property.value.kind) + ":" +
               Written(property.value);
    }
    for (const FormObject& child : object.children) {
        Shape(child, out);
    }
    out += ")";
}

// Every object and property stands on a line of the text, within the nesting limit.
void CheckTree(const FormObject& object, int depth, int lines) {
    FUZZ_EXPECT(depth <= vcl::kMaxFormNesting);
    FUZZ_EXPECT(IsName(object.name) && IsName(object.className));
    FUZZ_EXPECT(object.line >= 1 && object.line <= lines);
    for (const auto& property : object.properties) {
        FUZZ_EXPECT(property.line > object.line && property.line <= lines);
    }
    for (const FormObject& child : object.children) {
        FUZZ_EXPECT(child.line > object.line);
        CheckTree(child, depth + 1, lines);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vcl::ParseResult result = vcl::ParseFormDescription(text);
    const int lines = LineCount(text);
    if (!result.Ok()) {
        const vcl::FormDescriptionError& error = result.Error();
        FUZZ_EXPECT(error.line >= 1 && error.line <= lines);
        FUZZ_EXPECT(!error.message.empty() && error.message.size() < 300);
        return 0;
    }
    CheckTree(result.Root(), 1, lines);
    std::string written;
    Write(result.Root(), written);
    const vcl::ParseResult again = vcl::ParseFormDescription(written);
    FUZZ_EXPECT(again.Ok());
    std::string shape, shapeAgain;
    Shape(result.Root(), shape);
    Shape(again.Root(), shapeAgain);
    FUZZ_EXPECT(shape == shapeAgain);
    return 0;
}
