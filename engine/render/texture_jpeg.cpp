// JPEG reading for textures (pictures the player picks from the gallery). The size is read from
// the file's header before decoding, so an oversized picture takes no pixel memory.
#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// Two faults of the decoder that a crafted file reaches, both found by the fuzzer:
// - it builds each Huffman table into room for 256 codes without checking that the table's
//   sixteen counts stay within it, and writes past the tables;
// - it decodes a scan with whatever tables the scan names, defined or not, reading codes from
//   memory it never wrote.
// So the tables are checked first, at every marker the decoder can reach: segments are skipped by
// their lengths as the decoder skips them, and the coded picture data between them byte by byte,
// as it looks for the next marker. The fault found, or an empty text when there is none.
std::string HuffmanTableFault(std::span<const uint8_t> data) {
    constexpr size_t kCodesATableHolds = 256;
    bool defined[2][4] = {};  // [DC, AC][table number]
    bool progressive = false;
    bool frameSeen = false;
    auto byteAt = [&](size_t i) -> uint8_t { return i < data.size() ? data[i] : 0; };
    size_t at = 2;  // past the start-of-image marker
    while (at + 1 < data.size()) {
        const uint8_t marker = data[at + 1];
        if (data[at] != 0xFF || marker == 0xFF) {
            ++at;  // picture data, or a fill byte before a marker
            continue;
        }
        if (marker == 0xD9) return {};  // end of image
        const bool standsAlone =
            marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (standsAlone || at + 3 >= data.size()) {
            at += 2;  // a stuffed byte or a restart; or a marker cut off, which the decoder refuses
            continue;
        }
        const size_t length = (size_t{data[at + 2]} << 8) | data[at + 3];
        if ((marker == 0xC0 || marker == 0xC1 || marker == 0xC2) && !frameSeen) {
            // The first frame header decides how every scan is decoded.
            frameSeen = true;
            progressive = marker == 0xC2;
        } else if (marker == 0xC4) {
            // Tables follow one another until the segment is used up; like the decoder, a table
            // whose header runs past the segment reads on into what follows, and past the end
            // of the data reads zeros.
            size_t table = at + 4;
            for (long left = static_cast<long>(length) - 2; left > 0 && table + 1 < data.size();) {
                size_t codes = 0;
                for (size_t i = 1; i <= 16 && table + i < data.size(); ++i)
                    codes += data[table + i];
                if (codes > kCodesATableHolds) {
                    return "a Huffman table of " + std::to_string(codes) +
                           " codes, past the 256 a table holds";
                }
                const uint8_t kind = data[table] >> 4;
                const uint8_t number = data[table] & 15;
                if (kind <= 1 && number <= 3) defined[kind][number] = true;
                table += 17 + codes;
                left -= static_cast<long>(17 + codes);
            }
        } else if (marker == 0xDA) {
            // Which tables a scan decodes with: a baseline scan both of each component's; a
            // progressive one the DC table in a first DC pass, the AC table in an AC pass.
            const size_t components = byteAt(at + 4);
            const size_t spectrum = at + 5 + 2 * components;
            const bool dcPass = byteAt(spectrum) == 0;
            const bool firstPass = (byteAt(spectrum + 2) >> 4) == 0;
            const bool usesDc = !progressive || (dcPass && firstPass);
            const bool usesAc = !progressive || !dcPass;
            for (size_t c = 0; c < components; ++c) {
                const uint8_t tables = byteAt(at + 6 + 2 * c);
                const bool dcMissing = usesDc && (tables >> 4) <= 3 && !defined[0][tables >> 4];
                const bool acMissing = usesAc && (tables & 15) <= 3 && !defined[1][tables & 15];
                if (dcMissing || acMissing) return "a scan that uses a Huffman table never defined";
            }
        }
        at += 2 + length;
    }
    return {};
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::DecodeJpeg(std::span<const uint8_t> data) {
    // Every JPEG starts with its start-of-image marker; checking it keeps the decoder from
    // taking other formats it knows for one.
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) {
        log::Error("Not JPEG data (" + std::to_string(data.size()) + " bytes); refused");
        return nullptr;
    }
    if (data.size() > static_cast<size_t>(INT_MAX)) {
        log::Error("JPEG data of " + std::to_string(data.size()) + " bytes is too large; refused");
        return nullptr;
    }
    if (const std::string fault = HuffmanTableFault(data); !fault.empty()) {
        log::Error("JPEG data has " + fault + "; refused");
        return nullptr;
    }
    const int size = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data.data(), size, &width, &height, &channels)) {
        log::Error(std::string("JPEG data could not be read (") + stbi_failure_reason() +
                   "); refused");
        return nullptr;
    }
    if (!CheckSize(width, height)) return nullptr;
    stbi_uc* decoded = stbi_load_from_memory(data.data(), size, &width, &height, &channels, 4);
    if (!decoded) {
        log::Error(std::string("JPEG data could not be decoded (") + stbi_failure_reason() +
                   "); refused");
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = Create(width, height);
    if (texture) {
        // JPEG rows run from the top; ours from the bottom.
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::memcpy(&texture->pixels_[static_cast<size_t>(height - 1 - y) * width],
                        decoded + row * y, row);
        }
    }
    stbi_image_free(decoded);
    return texture;
}

}  // namespace engine
