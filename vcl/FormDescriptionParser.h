// Reading a form description (the format is described in vcl/FormDescription.h) into its tree.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "vcl/FormDescription.h"

// Objects nest at most this many levels deep; the root object is level 1.
inline constexpr int kMaxFormNesting = 64;

// The first fault found in a description.
struct FormDescriptionError {
    int line = 0;  // counted from 1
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

    // Only when Ok(); otherwise these throw std::bad_variant_access.
    const FormObject& Root() const { return std::get<FormObject>(value_); }
    FormObject& Root() { return std::get<FormObject>(value_); }

    // Only when !Ok(); otherwise this throws std::bad_variant_access.
    const FormDescriptionError& Error() const { return std::get<FormDescriptionError>(value_); }

private:
    std::variant<FormObject, FormDescriptionError> value_;
};

// Reads a whole description. Any input gives a tree or an error, never a crash.
ParseResult ParseFormDescription(std::string_view text);
