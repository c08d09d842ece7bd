/*
 * Puts text into a form that fits on one line and sends it to standard error. SayError passes its
 * text through Escaped, so callers hand over raw file names and arguments; text escaped beforehand
 * would have its backslashes doubled. FileReason gives the words for a failed write, which a
 * caller joins to its own text before calling SayError.
 */
#include "app/cli/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string Escaped(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // The C1 controls (U+0080 to U+009F) in UTF-8, which some terminals obey as well.
        if (byte == 0xc2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            const auto control = static_cast<unsigned char>(text[++i]);
            shown += "\\u00";
            shown += kHex[control >> 4];
            shown += kHex[control & 0xf];
            continue;
        }
        switch (byte) {
            case 0:
                shown += "\\0";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case 0x1b:
                shown += "\\e";
                break;
            case '\\':
                shown += "\\\\";
                break;
            default:
                // Bytes from 0x80 up are copied as they are, so UTF-8 letters stay readable; the
                // byte 0x07 becomes \x07.
                if (byte < 0x20 || byte == 0x7f) {
                    shown += "\\x";
                    shown += kHex[byte >> 4];
                    shown += kHex[byte & 0xf];
                } else {
                    shown += c;
                }
        }
    }
    return shown;
}

void SayError(std::string_view text) {
    // Escaped, the text holds no NUL that would end it early.
    std::fprintf(stderr, "zifferon: %s\n", Escaped(text).c_str());
    std::fflush(stderr);
}

std::string FileReason(int error) {
    switch (error) {
        case ENOENT:
            return "the folder does not exist";
        case EISDIR:
            return "that is a folder";
        case EINVAL:
            return "that exists and is not a regular file";
        default:
            return std::strerror(error);
    }
}
