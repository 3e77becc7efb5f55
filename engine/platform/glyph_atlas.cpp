/*
 * Turns UTF-8 text into textured quads in two stages. Baking rasterises fixed codepoint ranges
 * into one coverage sheet, copies it into an RGBA image and keeps a sorted table of glyph boxes
 * and advances. Measuring and layout then split text into lines, decode each line codepoint by
 * codepoint, look the glyphs up in that table and scale the baked numbers by the requested size
 * over the baked height. An atlas must be baked first, since one with no pixel height measures as
 * zero and places nothing.
 */
#include "engine/platform/glyph_atlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>

namespace Engine::Platform {
namespace {

// A run of consecutive codepoints: 0x2010 with count 0x17 ends at 0x2026, the ellipsis.
struct Range {
    int first;
    int count;
};
// ASCII, Latin-1, Cyrillic, dashes/quotes/ellipsis.
constexpr Range BakedRanges[] = {{0x20, 0x5F}, {0xA0, 0x60}, {0x400, 0x60}, {0x2010, 0x17}};
// Lies outside BakedRanges, so Find turns it into '?'.
constexpr char32_t Replacement = U'\uFFFD';

} // namespace

// Needs i < text.size(). Every path moves i forward by at least one byte, which is what lets the
// callers' loops end.
char32_t NextCodepoint(std::string_view text, size_t& i)
{
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
    // impossible lead byte.
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return Replacement;
    }
    // The mask strips the length bits from the lead byte. For C3 A9 it keeps 0x03, and the loop
    // then makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t value = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Smallest value allowed for each length, indexed by length. It rejects overlong forms such as
    // C0 80, which would decode to 0; surrogates and values above 0x10FFFF are rejected beside it.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += static_cast<size_t>(length);
    return value;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // Each codepoint uses at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        out.push_back(NextCodepoint(text, i));
    return out;
}

std::optional<GlyphAtlas> GlyphAtlas::BakeFile(const std::filesystem::path& fontPath, float pixelHeight)
{
    std::ifstream file(fontPath, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Bake(bytes, pixelHeight);
}

std::optional<GlyphAtlas> GlyphAtlas::Bake(std::span<const uint8_t> fontBytes, float height)
{
    stbtt_fontinfo info;
    // The length is checked first because the stb calls get only a pointer and cannot tell where
    // the buffer ends.
    if (fontBytes.size() < 12 || stbtt_GetFontOffsetForIndex(fontBytes.data(), 0) < 0 ||
        stbtt_InitFont(&info, fontBytes.data(), stbtt_GetFontOffsetForIndex(fontBytes.data(), 0)) == 0)
        return std::nullopt;

    constexpr int rangeCount = static_cast<int>(std::size(BakedRanges));
    // One slot per codepoint, 95 + 96 + 96 + 23 = 310, in BakedRanges order. It reaches full size
    // before the pack ranges take pointers into it.
    std::vector<stbtt_packedchar> packed;
    for (const Range& range : BakedRanges)
        packed.resize(packed.size() + static_cast<size_t>(range.count));

    // Grow the sheet until every glyph fits.
    for (int size = 512; size <= 4096; size *= 2) {
        std::vector<uint8_t> coverage(static_cast<size_t>(size) * size);
        stbtt_pack_context pack;
        // Stride 0 means tightly packed rows; the one-pixel padding keeps linear filtering from
        // picking up a neighbouring glyph.
        if (stbtt_PackBegin(&pack, coverage.data(), size, size, 0, 1, nullptr) == 0) return std::nullopt;
        stbtt_pack_range ranges[rangeCount] = {};
        size_t offset = 0;
        for (int r = 0; r < rangeCount; ++r) {
            ranges[r].font_size = height;
            ranges[r].first_unicode_codepoint_in_range = BakedRanges[r].first;
            ranges[r].num_chars = BakedRanges[r].count;
            ranges[r].chardata_for_range = packed.data() + offset;
            offset += static_cast<size_t>(BakedRanges[r].count);
        }
        int ok = stbtt_PackFontRanges(&pack, fontBytes.data(), 0, ranges, rangeCount);
        stbtt_PackEnd(&pack);
        // Zero means some glyph did not fit, so the next size starts again with a blank sheet.
        if (ok == 0) continue;

        GlyphAtlas atlas;
        atlas.pixelHeight = height;
        atlas.image = Bitmap(size, size);
        std::span<uint8_t> rgba = atlas.image.GetBytes();
        for (size_t p = 0; p < coverage.size(); ++p) {
            // Colour stays white even where coverage is 0, so filtering at glyph edges blends only
            // alpha and brings in no dark fringe.
            rgba[p * 4 + 0] = rgba[p * 4 + 1] = rgba[p * 4 + 2] = 255;
            rgba[p * 4 + 3] = coverage[p];
        }
        float scale = stbtt_ScaleForPixelHeight(&info, height);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        atlas.ascent = static_cast<float>(ascent) * scale;
        // The font stores descent as a negative number; flipping it lets GetLineHeight simply add
        // the three metrics.
        atlas.descent = static_cast<float>(-descent) * scale;
        atlas.lineGap = static_cast<float>(gap) * scale;

        offset = 0;
        for (const Range& range : BakedRanges) {
            for (int k = 0; k < range.count; ++k) {
                char32_t codepoint = static_cast<char32_t>(range.first + k);
                const stbtt_packedchar& c = packed[offset + static_cast<size_t>(k)];
                // Codepoints the font lacks are left out so that Find falls back to '?' instead of
                // showing the font's missing-glyph box. Space is kept regardless, for its advance.
                if (codepoint != U' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) == 0) continue;
                Glyph glyph;
                glyph.codepoint = codepoint;
                glyph.offsetMin = {c.xoff, c.yoff};
                glyph.offsetMax = {c.xoff2, c.yoff2};
                glyph.uvMin = {static_cast<float>(c.x0) / size, static_cast<float>(c.y0) / size};
                glyph.uvMax = {static_cast<float>(c.x1) / size, static_cast<float>(c.y1) / size};
                glyph.advance = c.xadvance;
                atlas.glyphs.push_back(glyph);
            }
            offset += static_cast<size_t>(range.count);
        }
        // Find's binary search depends on this order, whatever order BakedRanges is written in.
        std::sort(atlas.glyphs.begin(), atlas.glyphs.end(),
                  [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
        return atlas;
    }
    return std::nullopt;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t codepoint) const
{
    auto it = std::lower_bound(glyphs.begin(), glyphs.end(), codepoint,
                               [](const Glyph& g, char32_t c) { return g.codepoint < c; });
    if (it != glyphs.end() && it->codepoint == codepoint) return &*it;
    // The fallback recurses at most once, because the second call already asks for '?'. Null
    // therefore means the atlas has no '?' either.
    if (codepoint != U'?') return Find(U'?');
    return nullptr;
}

bool GlyphAtlas::HasGlyph(char32_t codepoint) const
{
    const Glyph* glyph = Find(codepoint);
    return glyph != nullptr && glyph->codepoint == codepoint;
}

float GlyphAtlas::GetLineHeight(float size) const
{
    // With ascent 38, descent 10 and gap 0 baked at 48 pixels, size 24 gives 48 * 24 / 48 = 24.
    return pixelHeight > 0.0f ? (ascent + descent + lineGap) * size / pixelHeight : 0.0f;
}

float GlyphAtlas::LineWidth(std::string_view line, float scale) const
{
    float width = 0.0f;
    for (size_t i = 0; i < line.size();)
        if (const Glyph* glyph = Find(NextCodepoint(line, i))) width += glyph->advance * scale;
    return width;
}

namespace {
/// Calls `visit(line)` for each '\n'-separated line.
template <class Visit> void ForEachLine(std::string_view text, Visit visit)
{
    // Empty text still visits one empty line, and a trailing '\n' adds another, so "a\n" measures
    // two lines high.
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}
} // namespace

Vector2 GlyphAtlas::Measure(std::string_view utf8, float size) const
{
    if (pixelHeight <= 0.0f) return {};
    float scale = size / pixelHeight;
    float widest = 0.0f;
    int lines = 0;
    ForEachLine(utf8, [&](std::string_view line) {
        widest = std::max(widest, LineWidth(line, scale));
        ++lines;
    });
    return {widest, static_cast<float>(lines) * GetLineHeight(size)};
}

Vector2 GlyphAtlas::Layout(std::string_view utf8, float size, float alignX, std::vector<PlacedGlyph>& out) const
{
    // The widest line must be known before any line can be aligned.
    Vector2 block = Measure(utf8, size);
    if (pixelHeight <= 0.0f) return block;
    float scale = size / pixelHeight;
    // Starting one ascent down puts the top of the first line at y = 0.
    float baseline = ascent * scale;
    ForEachLine(utf8, [&](std::string_view line) {
        // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        float penX = (block.x - LineWidth(line, scale)) * alignX;
        for (size_t i = 0; i < line.size();) {
            const Glyph* glyph = Find(NextCodepoint(line, i));
            if (glyph == nullptr) continue;
            // Glyphs with an empty box, such as a space, add no quad but still move the pen.
            if (glyph->offsetMax.x > glyph->offsetMin.x)
                out.push_back({{penX + glyph->offsetMin.x * scale, baseline + glyph->offsetMin.y * scale},
                               {penX + glyph->offsetMax.x * scale, baseline + glyph->offsetMax.y * scale},
                               glyph->uvMin,
                               glyph->uvMax});
            penX += glyph->advance * scale;
        }
        baseline += GetLineHeight(size);
    });
    return block;
}

} // namespace Engine::Platform
