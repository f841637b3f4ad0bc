/*
 * Packs pictures into textures and checks that their room comes back. The packer is driven with
 * random areas, kept in a list, compared with one another and released again; the atlas is watched
 * through its texture bytes while regions are made and dropped. A region holds its place in a
 * texture, so a test keeps the regions whose pictures should stay.
 */
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <random>

using namespace Engine;

namespace
{

TEST(AtlasTest, PackedAreasNeverOverlapAndAllRoomComesBack)
{
    ShelfPacker packer(256, 256);
    std::vector<PixelRect> taken;
    std::mt19937 random(1);
    const auto upTo = [&](size_t limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 3000; ++round)
    {
        const auto area = packer.Take(1 + upTo(60), 1 + upTo(60));
        if (area)
        {
            ASSERT_TRUE(area->x + area->width <= 256 && area->y + area->height <= 256);
            for (const PixelRect& other : taken)
                ASSERT_TRUE(area->x >= other.x + other.width || other.x >= area->x + area->width ||
                            area->y >= other.y + other.height || other.y >= area->y + area->height);
            taken.push_back(*area);
        }
        // Releasing on each failure as well as every third round keeps the packer nearly full. The
        // list must hold something here, since upTo divides by its size.
        if (!area || round % 3 == 0)
        {
            std::swap(taken[upTo(taken.size())], taken.back());
            packer.Release(taken.back());
            taken.pop_back();
        }
    }
    for (const PixelRect& area : taken)
        packer.Release(area);
    // The whole square fits only if the freed pieces have merged into one area again.
    EXPECT_TRUE(packer.Take(256, 256));
}

TEST(AtlasTest, ATextureGoesWithItsLastPicture)
{
    Atlas atlas;
    AtlasRegion icon = atlas.Add(Bitmap(64, 64));
    const size_t sharedBytes = atlas.TextureBytes();
    AtlasRegion glyph = atlas.Add(Bitmap(20, 30));
    AtlasRegion board = atlas.Add(Bitmap(700, 700));
    // 700 pixels and a border of one on either side make 702, at four bytes a pixel.
    EXPECT_EQ(atlas.TextureBytes(), sharedBytes + size_t{702} * 702 * 4);

    board = {};
    icon = {};
    EXPECT_EQ(atlas.TextureBytes(), sharedBytes);
    glyph = {};
    EXPECT_EQ(atlas.TextureBytes(), 0U);
}

TEST(AtlasTest, WhatSpillsOverFromTheSharedPageTakesLittleRoom)
{
    // Seven shelves of two panels leave the shared page too few rows for a tall picture, and room for small ones.
    Atlas atlas;
    std::vector<AtlasRegion> panels;
    for (int i = 0; i < 14; ++i)
        panels.push_back(atlas.Add(Bitmap(1000, 250)));
    const size_t sharedBytes = atlas.TextureBytes();
    const size_t stripBytes = size_t{52} * 302 * 4;

    const AtlasRegion strip = atlas.Add(Bitmap(50, 300));
    EXPECT_EQ(atlas.TextureBytes(), sharedBytes + stripBytes);
    panels.push_back(atlas.Add(Bitmap(20, 30)));
    EXPECT_EQ(panels.back().Page(), panels[0].Page());

    // The small picture added last lies on the shared page, so the loop runs until a picture lands
    // elsewhere.
    while (panels.back().Page() == panels[0].Page())
        panels.push_back(atlas.Add(Bitmap(1000, 100)));
    EXPECT_EQ(atlas.TextureBytes(), sharedBytes + stripBytes + size_t{1024} * 1024 * 4);
}

} // namespace
