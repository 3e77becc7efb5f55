/*
 * Checks the bitmap's PNG writing and loading, its row order and its answers to unusable input.
 */
#include "engine/platform/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine::Platform;

TEST(BitmapTest, PngRoundTripKeepsPixelsAndRowOrder)
{
    Bitmap image(3, 2);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    image.SetPixel(2, 1, {0, 0, 255, 128});
    auto path = std::filesystem::temp_directory_path() / "tidewall_image_test.png";
    ASSERT_TRUE(image.WritePng(path));
    auto loaded = Bitmap::Load(path);
    // The file is removed before the result is checked, so a failed load leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetWidth(), 3);
    EXPECT_EQ(loaded->GetHeight(), 2);
    EXPECT_EQ(loaded->GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(loaded->GetPixel(2, 1), (Rgba8{0, 0, 255, 128}));
    // Never set above, so a new bitmap starts out as transparent black.
    EXPECT_EQ(loaded->GetPixel(1, 0), (Rgba8{0, 0, 0, 0}));

    // With two rows, a flip swaps y 0 and 1 and keeps x: (2, 1) moves to (2, 0).
    loaded->FlipVertically();
    EXPECT_EQ(loaded->GetPixel(0, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(loaded->GetPixel(2, 0), (Rgba8{0, 0, 255, 128}));
}

TEST(BitmapTest, BadInputFailsWithoutCrashing)
{
    // Starts like the PNG signature, then departs from it at the fifth byte.
    const uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Bitmap::Decode(garbage));
    EXPECT_FALSE(Bitmap::Decode({}));
    EXPECT_FALSE(Bitmap::Load("/nonexistent/picture.png"));
    EXPECT_FALSE(Bitmap().WritePng(std::filesystem::temp_directory_path() / "tidewall_empty.png"));
    EXPECT_FALSE(Bitmap(2, 2).WritePng("/nonexistent/folder/out.png"));

    Bitmap image(2, 2);
    image.SetPixel(-1, 5, {1, 2, 3, 4}); // ignored
    EXPECT_EQ(image.GetPixel(5, -1), (Rgba8{}));
}
