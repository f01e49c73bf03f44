/*
 * Converts between UTF-8 bytes and code points, with one decoder behind every function that reads
 * bytes. DecodeOne moves the caller's index on by at least one byte, so the loops over it end, and
 * decoding, counting and dropping agree on where each character starts. Encoding goes through
 * AppendUtf8, which first swaps values UTF-8 cannot carry for the replacement character.
 */
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Decodes one code point at text[i], moving i past it; malformed input moves one byte.
char32_t DecodeOne(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead's high bits tell how many bytes follow, its low bits begin the value, and minimum
    // is the smallest value that needs this length. E2 82 AC runs 0x2, 0x82, 0x20AC.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacementCharacter;
    }
    if (i + extra >= text.size()) {  // cut short
        ++i;
        return kReplacementCharacter;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Passes only the lead, so the byte that broke the sequence is read again as a lead:
            // C3 41 gives U+FFFD, then 'A'.
            ++i;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode's end are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // C0 80 gets this far but decodes to 0, below its minimum of 0x80; its second byte then
        // gives a replacement of its own.
        ++i;
        return kReplacementCharacter;
    }
    i += extra + 1;
    return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i));
    return out;
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(cp, out);
    return out;
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) DecodeOne(text, i);
    return count;
}

std::string DropLastCodePoint(std::string_view text) {
    size_t last = 0;
    for (size_t i = 0; i < text.size();) {
        // Ends as the start of the final code point, found by decoding from the front; a malformed
        // last byte counts as one and is dropped alone.
        last = i;
        DecodeOne(text, i);
    }
    return std::string(text.substr(0, last));
}

}  // namespace engine
