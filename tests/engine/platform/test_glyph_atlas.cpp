/*
 * Bakes DejaVu Sans once at size 32 and checks the sheet, the layout of text into placed quads,
 * and the handling of malformed UTF-8. The tests share the atlas through a static pointer and read
 * it through Atlas(); layouts at other sizes scale the same baked glyphs.
 */
#include "engine/platform/glyph_atlas.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using namespace Engine::Platform;

namespace {
const std::filesystem::path FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GlyphAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (std::filesystem::exists(FontPath))
            atlas = new std::optional<GlyphAtlas>(GlyphAtlas::BakeFile(FontPath, 32.0f));
    }
    static void TearDownTestSuite()
    {
        delete atlas;
        atlas = nullptr;
    }
    void SetUp() override
    {
        // A null pointer means the font file is missing and the test is skipped; an empty optional
        // means the file was there but baking failed, which is an error.
        if (atlas == nullptr) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        ASSERT_TRUE(atlas->has_value());
    }
    const GlyphAtlas& Atlas() const { return **atlas; }
    static std::optional<GlyphAtlas>* atlas;
};
std::optional<GlyphAtlas>* GlyphAtlasTest::atlas = nullptr;
} // namespace

TEST_F(GlyphAtlasTest, BakesLatinAndCyrillicIntoOneSheet)
{
    for (char32_t c : {U'A', U'z', U'0', U'!', U'é', U'Ж', U'я', U'—'})
        EXPECT_TRUE(Atlas().HasGlyph(c)) << static_cast<uint32_t>(c);
    EXPECT_FALSE(Atlas().HasGlyph(U'\u4E2D'));
    const Bitmap& image = Atlas().GetBitmap();
    ASSERT_FALSE(image.IsEmpty());
    int inked = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            inked += image.GetPixel(x, y).a > 128 ? 1 : 0;
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(image.GetPixel(0, 0).r, 255); // white, coverage in alpha
}

TEST_F(GlyphAtlasTest, LayoutScalesAlignsAndBreaksLines)
{
    std::vector<PlacedGlyph> glyphs;
    Vector2 one = Atlas().Layout("Hi", 32.0f, 0.0f, glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_LT(glyphs[0].max.x, glyphs[1].min.x + 1.0f);
    EXPECT_NEAR(one.y, Atlas().GetLineHeight(32.0f), 1e-3f);

    glyphs.clear();
    Vector2 two = Atlas().Layout("Hi", 64.0f, 0.0f, glyphs);
    EXPECT_NEAR(two.x, one.x * 2.0f, 0.01f);

    // Centred lines: the short line starts further right than the long one.
    glyphs.clear();
    // The newline yields no glyph, so index 4 is the lone W of the second line. Centring moves it
    // right by (4 - 1) / 2 = 1.5 letter widths, and y grows downwards.
    Vector2 block = Atlas().Layout("WWWW\nW", 32.0f, 0.5f, glyphs);
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_NEAR(block.y, 2.0f * Atlas().GetLineHeight(32.0f), 1e-3f);
    EXPECT_GT(glyphs[4].min.x, glyphs[0].min.x + 20.0f);
    EXPECT_GT(glyphs[4].min.y, glyphs[0].max.y - 1.0f);
    // Spaces take room but draw nothing.
    glyphs.clear();
    Vector2 spaced = Atlas().Layout("a b", 32.0f, 0.0f, glyphs);
    EXPECT_EQ(glyphs.size(), 2u);
    EXPECT_GT(spaced.x, Atlas().Measure("ab", 32.0f).x);
}

TEST_F(GlyphAtlasTest, MalformedTextDrawsQuestionMarks)
{
    EXPECT_EQ(DecodeUtf8("Ж!"), U"Ж!");
    // Truncated, overlong, surrogate and stray continuation bytes.
    EXPECT_EQ(DecodeUtf8("\xD0"), U"\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    // One U+FFFD stands for each bad byte, so the three-byte surrogate gives three and the x after
    // it survives. The last escape ends before that x because x is no hex digit.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), U"\uFFFD\uFFFD\uFFFDx");
    EXPECT_EQ(DecodeUtf8("\x80"), U"\uFFFD");

    std::vector<PlacedGlyph> broken, question;
    Atlas().Layout("\xFF", 32.0f, 0.0f, broken);
    Atlas().Layout("?", 32.0f, 0.0f, question);
    ASSERT_EQ(broken.size(), 1u);
    // Equal texture coordinates show that the undecodable byte is drawn with the question mark's
    // own glyph.
    EXPECT_EQ(broken[0].uvMin, question[0].uvMin);
    EXPECT_FALSE(GlyphAtlas::Bake(std::vector<uint8_t>(64, 7)));
}
