// Splitting one line of a form description (vcl/FormDescription.h) into tokens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FormToken {
    enum class Kind {
        Identifier,  // text: the identifier
        Integer,     // text: as written; integer: its value
        String,      // text: the contents, unescaped
        Symbol,      // text: one of : { } = [ ] , .
        Invalid,     // text: what is wrong, for the error message
        End,         // the end of the line; TokenizeFormLine returns none, readers use it
    };

    Kind kind = Kind::Invalid;
    std::string text;
    std::int32_t integer = 0;

    bool IsSymbol(char symbol) const {
        return kind == Kind::Symbol && text.size() == 1 && text[0] == symbol;
    }
};

// The tokens of one line, which holds no line break. A "#" outside a string ends the line.
// At the first fault the list ends with an Invalid token, so faults are met in written order.
std::vector<FormToken> TokenizeFormLine(std::string_view line);

// `text` in double quotes for a message, cut short after 40 bytes.
std::string QuoteForMessage(std::string_view text);

// How a token reads in a message: "Caption", "12", string "Zifferon", "=", the end of the line.
std::string DescribeToken(const FormToken& token);
