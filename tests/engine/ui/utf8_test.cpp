/*
 * Checks decoding, encoding, counting and dropping the last code point, on text and on malformed
 * input, where each bad byte gives a replacement character and decoding goes on.
 */
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, RoundTripsLatinCyrillicAndBeyond) {
    // The characters take 1, 2, 3 and 4 bytes, so ten bytes make four code points.
    const std::string text = "Aж€😀";
    const std::u32string cps = engine::DecodeUtf8(text);
    EXPECT_EQ(cps, (std::u32string{U'A', U'ж', U'€', U'😀'}));
    EXPECT_EQ(engine::EncodeUtf8(cps), text);
    EXPECT_EQ(engine::Utf8Length(text), 4u);
    EXPECT_EQ(engine::DropLastCodePoint(text), "Aж€");
    EXPECT_EQ(engine::DropLastCodePoint(""), "");
}

TEST(Utf8, MalformedBytesEachBecomeOneReplacementCharacter) {
    const char32_t R = engine::kReplacementCharacter;
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // In the second row the x is no hex digit, so it ends the escape and stands as a character
    // itself.
    const Case cases[] = {
        {"\xD0", {R}},                       // cut short at the end
        {"\xD0x", {R, U'x'}},                // continuation missing
        {"\x80\xBF", {R, R}},                // stray continuations
        {"\xC0\xAF", {R, R}},                // overlong '/'
        {"\xED\xA0\x80", {R, R, R}},         // a surrogate
        {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.decoded);
}

}  // namespace
