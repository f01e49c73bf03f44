#pragma once
// UTF-8 to code points and back. Texts come from data and from the keyboard, so malformed bytes
// are expected: each one decodes as U+FFFD rather than being skipped or read past.
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(char32_t codePoint, std::string& out);
std::string EncodeUtf8(std::u32string_view codePoints);
// The number of code points.
size_t Utf8Length(std::string_view text);
// The text without its last code point (empty stays empty).
std::string DropLastCodePoint(std::string_view text);

}  // namespace engine
