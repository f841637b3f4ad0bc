/*
 * Draws small scenes without a window and checks the pixels that come out. A test builds its
 * objects from markup, gives them pictures that went through PNG bytes and the decoder as a
 * download would, calls Draw, and then reads the captured frame through At or Coverage. Those two
 * see the frame of the last Draw, so a change to the scene shows only after another one. Other
 * tests check the turning of orientations, the data of content sprites and the refusal of broken
 * pictures.
 */
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sphere.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Object.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace
{

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// A screen of 100x100 pixels, each one unit of the world and of the canvas.
class DrawingTest : public Testing::EngineTest
{
protected:
    DrawingTest()
    {
        // The screen is 100 pixels high and the camera's size is half the height it shows, so 50
        // makes one unit one pixel.
        runtime->Resize({100, 100});
        SetImageDecoder(MakeSdlImageDecoder());
        Make(R"(<Object><Camera main="true" size="50"/></Object>)");
    }

    static Object& MakeCanvas(const std::string& objects)
    {
        // The markup is pasted in behind the canvas component, so its objects are the children 0,
        // 1, 2 and so on of the object returned.
        return Make(R"(<Object><Canvas reference="100"/>)" + objects + "</Object>");
    }

    std::string Encode(const Bitmap& pixels)
    {
        // Each call overwrites the same file, which does no harm because the bytes are read back
        // before the next call.
        SavePng(pixels, dataFolder.Path() / "picture.png");
        return ReadFile(dataFolder.Path() / "picture.png");
    }

    void Draw()
    {
        Step();
        frame = CaptureHeadless();
    }

    /// The pixel up and to the right of this point.
    Pixel At(int x, int y) const { return frame.At(50 + x, 49 - y); }

    /// How many pixels' worth of red the frame holds, and how many pixels hold some but not all.
    std::pair<float, int> Coverage() const
    {
        // Starts at zero for both counts. White counts as red too, while blue and black add
        // nothing, so a white shape on black is measured by its red channel alone.
        std::pair<float, int> coverage;
        for (const Pixel pixel : std::span(frame.Data(), 100 * 100))
        {
            coverage.first += static_cast<float>(pixel.r) / 255;
            // The margin of 8 at both ends keeps rounding from counting as softness. A pixel at 64
            // adds about 0.25 to the area and one to the soft pixels.
            coverage.second += pixel.r > 8 && pixel.r < 247 ? 1 : 0;
        }
        return coverage;
    }

    Bitmap frame;
};

TEST_F(DrawingTest, MasksFillsAndSlantsCoverTheirAreaInOneDrawCall)
{
    // The areas follow from geometry. A round mask of size 60 has a radius of 30, hence Pi * 900;
    // rounding four corners by 10 takes (4 - Pi) * 100 off 60 * 40. In the third case the inner
    // mask starts at the centre and leaves a quarter of the circle, Pi * 225. Two groups of alpha
    // 0.5 leave a quarter of the light of 1600 pixels, which is 400, and make all 1600 soft.
    const struct
    {
        const char* object;
        float area;
        // A lower bound: edges that are round or slanted must be smoothed. Zero asks for nothing.
        int leastSoftPixels;
    } cases[] = {
        {R"(<Object size="60"><Mask shape="round"/><Object size="90"><Image/></Object></Object>)", Pi * 900, 120},
        {R"(<Object size="60 40" scale="-1 1"><Mask radius="10"/><Image/></Object>)", 2400 - (4 - Pi) * 100, 30},
        {R"(<Object size="60"><Mask shape="round"/><Object size="50" pivot="0"><Mask/><Object size="200"><Image/></Object></Object></Object>)",
         Pi * 225, 30},
        {R"(<Object size="0 60"><Mask/><Object size="90"><Image/></Object></Object>)", 0, 0},
        {R"(<Object size="40" rotation="30"><Image/></Object>)", 1600, 100},
        {R"(<Object size="40"><Image fill="radial" amount="0.625"/></Object>)", 1000, 0},
        {R"(<Object size="40"><Image fill="top" amount="0.25"/></Object>)", 400, 0},
        {R"(<Object><Group alpha="0.5"/><Object size="40"><Group alpha="0.5"/><Image/></Object></Object>)", 400, 1600},
    };
    for (const auto& [object, area, leastSoftPixels] : cases)
    {
        // The dot shows that a mask or a group ends with its object.
        Object& canvas =
            MakeCanvas(object + std::string(R"(<Object size="2" pos="-47 -47"><Image color="#00f"/></Object>)"));
        Draw();
        // The tolerance is 1.5 percent, 24 pixels for an area of 1600. For the mask without width
        // it is zero, so not a trace of red may show.
        EXPECT_NEAR(Coverage().first, area, area * 0.015f) << object;
        EXPECT_GE(Coverage().second, leastSoftPixels) << object;
        EXPECT_EQ(At(-47, -47), Blue) << object;
        EXPECT_EQ(Use<Renderer>().DrawCalls(), 1U) << object;
        // Without this the next case would be drawn together with this one, and both the area and
        // the draw calls would add up.
        canvas.Destroy();
    }
}

TEST_F(DrawingTest, ARadialFillGrowsClockwiseFromTheTop)
{
    // A quarter of the circle from the top clockwise is the upper right one, so the upper left
    // stays black.
    MakeCanvas(R"(<Object size="40"><Image fill="radial" amount="0.25"/></Object>)");
    Draw();
    EXPECT_EQ(At(10, 10), White);
    EXPECT_EQ(At(-10, 10), Black);
}

TEST_F(DrawingTest, TilesMeetWithoutSeamsAndClearPixelsLeaveNoFringe)
{
    // The pivots put the right edge of one tile and the left edge of the other at 0.4, in the
    // middle of a pixel column. The white picture behind them would shine through a gap.
    Object& canvas = MakeCanvas(R"(<Object size="100"><Image/></Object>
        <Object size="33.3 40" pos="0.4 25" pivot="1 0.5"><Image/></Object>
        <Object size="33.3 40" pos="0.4 25" pivot="0 0.5"><Image/></Object>
        <Object size="40" pos="0 -25"><Image/></Object>)");
    // One opaque pixel amid clear ones. Stretched over white it must leave white, so any colour
    // bleeding in from the clear pixels would show as a darker ring.
    Bitmap dot(5, 5);
    dot.At(2, 2) = White;
    const auto tile = Sprite::FromDownload(Encode(Bitmap(7, 7, Blue)));
    canvas.Child(1).Require<Image>().SetSprite(tile);
    canvas.Child(2).Require<Image>().SetSprite(tile);
    canvas.Child(3).Require<Image>().SetSprite(Sprite::FromDownload(Encode(dot)));
    Draw();
    for (int x = -32; x < 33; ++x)
    {
        ASSERT_EQ(At(x, 25), Blue) << x;
        ASSERT_GE(At(x, -25).r, 253) << x;
    }
}

TEST_F(DrawingTest, APictureDrawnSmallIsAveragedAndStoredSmall)
{
    // One column in four is white, so the average is 255 / 4, about 64. A screen pixel spans some
    // 25 columns; picking single ones would give black or white instead.
    Bitmap stripes(1200, 1200, Black);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1200; x += 4)
            stripes.At(x, y) = White;
    Image& image = MakeCanvas(R"(<Object size="47"><Image/></Object>)").Child(0).Require<Image>();
    image.SetSprite(Sprite::FromDownload(Encode(stripes)));
    Draw();
    for (int x = -20; x < 20; ++x)
        ASSERT_NEAR(At(x, 0).r, 64, 3) << x;
    // Halving 1200 again and again gives 600, 300, 150 and 75. The bound lets 75 pass but not 150.
    EXPECT_LT(image.GetSprite()->Region(47.0f / 1200).Width(), 110);
}

TEST_F(DrawingTest, APictureThatGrowsIsUnpackedOnceAndLetGoAfterwards)
{
    // Passes the work on to the platform's decoder and counts the calls, which shows when a
    // picture is unpacked anew.
    struct CountingDecoder : ImageDecoder
    {
        Bitmap Decode(std::string_view bytes) override
        {
            ++count;
            return platform->Decode(bytes);
        }
        std::unique_ptr<ImageDecoder> platform = MakeSdlImageDecoder();
        int count = 0;
    };
    const std::string picture = Encode(Bitmap(512, 512, Red));
    auto owned = std::make_unique<CountingDecoder>();
    // Taken before ownership moves to the engine, so that the count can still be read. It holds as
    // long as this decoder stays installed.
    CountingDecoder& decoder = *owned;
    SetImageDecoder(std::move(owned));
    Object& banner = MakeCanvas(R"(<Object size="64"><Image/></Object>)").Child(0);
    banner.Require<Image>().SetSprite(Sprite::FromDownload(picture));
    decoder.count = 0; // for the check of a download

    // As a pop-up grows, it needs the picture at several sizes in a row.
    for (const float scale : {0.12f, 0.25f, 0.5f, 1.0f})
    {
        // The banner is 64 units wide, so it is drawn at about 8, 16, 32 and 64 pixels. Unpacking
        // for each size would count four.
        banner.SetLocalScale(Vec2(scale));
        Draw();
    }
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_LE(decoder.count, 2);

    // Kept for a second or so, not for good: a new size later unpacks it again.
    const int unpacked = decoder.count;
    for (int frame = 0; frame < 90; ++frame)
        Draw();
    // 128 pixels is more than any size drawn so far, so no smaller copy from before will do.
    banner.SetLocalScale(Vec2(2));
    Draw();
    EXPECT_EQ(decoder.count, unpacked + 1);
}

TEST_F(DrawingTest, TheWorldSortsByDepthAndLiesBeneathTheCanvas)
{
    MakeCanvas(R"(<Object size="10"><Image/></Object>)");
    // Depths add up along the parents: -2 + 1 is -1, nearer than the 0 of the blue sprite. Red
    // comes first in the tree, so drawing in tree order would hide it.
    Object& world = Make(R"(<Object>
        <Object depth="-2"><Object depth="1"><WorldSprite size="30" color="#f00"/></Object></Object>
        <Object><WorldSprite size="60" color="#00f"/></Object></Object>)");
    for (Object& child : world.Children())
        child.GetBelow<WorldSprite>()->SetSprite(Sprite::FromDownload(Encode(Bitmap(2, 2, White))));
    Draw();
    // The squares reach 5, 15 and 30 from the centre, so each of the three points is covered by a
    // different topmost one.
    EXPECT_EQ(At(0, 0), White);
    EXPECT_EQ(At(10, 0), Red);
    EXPECT_EQ(At(20, 0), Blue);
}

TEST_F(DrawingTest, ASphereRollsTheWayItIsTurned)
{
    // The red mark is centred on column 32 of 128 and row 32 of 64, the point of the map that
    // faces the viewer before any turn.
    Bitmap map(128, 64, Blue);
    for (int y = 28; y < 36; ++y)
        for (int x = 28; x < 36; ++x)
            map.At(x, y) = Red;
    auto& sphere = Make(R"(<Object rotation="70"><Sphere radius="40"/></Object>)").Require<Sphere>();
    sphere.SetTexture(Sprite::FromDownload(Encode(map)));

    // The turns add up. With a radius of 40, 30 degrees move the mark by 40 * sin 30 = 20 to the
    // right; a quarter turn in the plane takes it to the bottom, and 60 degrees about x carry it
    // from 20 below the centre to 20 above.
    const std::pair<Vec3, Vec2> turns[] = {
        {{0, 0, 0}, {0, 0}}, {{0, -30, 0}, {20, 0}}, {{0, 0, -90}, {0, -20}}, {{60, 0, 0}, {0, 20}}};
    for (const auto& [turn, mark] : turns)
    {
        sphere.RotateWorld(turn);
        // A turn is painted while the frame that asks for it is drawn, and shows in the next.
        Draw();
        Draw();
        const Pixel pixel = At(static_cast<int>(mark.x), static_cast<int>(mark.y));
        EXPECT_GT(pixel.r, pixel.b + 100) << mark.x << " " << mark.y;
    }
    // This point is about 42 from the centre, just outside the ball, so the corners must stay
    // clear.
    EXPECT_EQ(At(30, 30), Black);
}

TEST_F(DrawingTest, ASphereShowsItsPolesAndTheSeamOfItsMap)
{
    constexpr Pixel Green{0, 255, 0, 255};
    Bitmap map(128, 64, Blue);
    for (int y = 0; y < 64; ++y)
    {
        // Red covers the top of the map, green the bottom, and white both ends of the rows in
        // between, where the map closes. Blue is left for the rest.
        for (int x = 0; x < 128; ++x)
        {
            if (y < 6 || y >= 58)
                map.At(x, y) = y < 6 ? Red : Green;
            else if (x < 4 || x >= 124)
                map.At(x, y) = White;
        }
    }
    auto& sphere = Make(R"(<Object><Sphere radius="40"/></Object>)").Require<Sphere>();
    sphere.SetTexture(Sprite::FromDownload(Encode(map)));

    // Facing the viewer, the ball is lit to about 0.94 of its colour.
    const std::pair<Vec3, Pixel> facings[] = {{{0, 0, 0}, {0, 0, 240, 255}},
                                              {{-90, 0, 0}, {240, 0, 0, 255}},
                                              {{90, 0, 0}, {0, 240, 0, 255}},
                                              {{0, -90, 0}, {240, 240, 240, 255}},
                                              {{0, 90, 0}, {0, 0, 240, 255}}};
    for (const auto& [euler, expected] : facings)
    {
        // Sets the whole orientation, unlike RotateWorld, so the facings don't depend on their
        // order.
        sphere.SetEuler(euler);
        Draw();
        Draw();
        const Pixel pixel = At(0, 0);
        for (const auto& [seen, wanted] :
             {std::pair{pixel.r, expected.r}, {pixel.g, expected.g}, {pixel.b, expected.b}})
            EXPECT_NEAR(seen, wanted, 12) << euler.x << " " << euler.y;
    }
}

TEST(OrientationTest, EulerAnglesRoundTripEvenWhenTheAxesCoincide)
{
    for (const float x : {0.0f, 33.0f, 89.999f, 90.0f, 170.0f, 270.0f, 359.0f})
    {
        // At 90 and 270 degrees two axes coincide and many sets of angles mean the same
        // orientation. So a turned point is compared, not the angles.
        const Orientation original = Orientation::FromEuler({x, 200, 75});
        const Orientation copy = Orientation::FromEuler(original.Euler());
        const Vec3 point(0.3f, -0.5f, 0.8f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(copy.Apply(point)[axis], original.Apply(point)[axis], 1e-4f) << x;
    }
    // Angles come back without a sign: -20 is read as 340.
    EXPECT_NEAR(Orientation::FromEuler({10, -20, 30}).Euler().y, 340, 1e-3f);
}

TEST_F(DrawingTest, ContentPicturesKnowTheirDensityAndBorders)
{
    const auto sprite = Use<Content>().Find<Sprite>("T_Btn_Gold");
    EXPECT_EQ(static_cast<float>(sprite->PixelWidth()), 2 * sprite->Size().x);
    EXPECT_GT(sprite->Border().bottom, 0);
}

TEST_F(DrawingTest, BadPicturesAreRefusedOrLoggedOnce)
{
    const std::string good = Encode(Bitmap(8, 8, Red));
    std::string huge = good;
    // In a PNG the width and height are the eight bytes from 16 on, after the signature and the
    // length and type of the first chunk. Both become 0x2000, or 8192. The explicit length keeps
    // the zero bytes in the string.
    huge.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    EXPECT_FALSE(Sprite::FromDownload(huge));
    EXPECT_FALSE(Sprite::FromDownload("<html>Not found</html>"));
    for (size_t length = 0; length < 50; length += 7)
        EXPECT_FALSE(Sprite::FromDownload(good.substr(0, length))) << length;

    // The reader has to step over a segment before it finds the size. Height comes before width,
    // high byte first: 01 02 is 0x102 and 03 04 is 0x304.
    const std::string jpeg("\xff\xd8\xff\xe0\0\4ab\xff\xc2\0\x11\x08\x01\x02\x03\x04", 17);
    EXPECT_EQ(ReadImageHeader(jpeg).value().width, 0x304);
    EXPECT_EQ(ReadImageHeader(jpeg).value().height, 0x102);

    Object& canvas =
        MakeCanvas(R"(<Object size="40"><Image sprite="T_Nowhere"/></Object><Object size="40"><Image/></Object>)");
    // A file is accepted even when cut, unlike a download, and its damage comes to light when it
    // is drawn.
    canvas.Child(1).Require<Image>().SetSprite(Sprite::FromFile("cut.png", good.substr(0, 45)));
    Draw();
    Draw();
    EXPECT_EQ(At(0, 0), Black);
    // One error for the missing sprite and one for the cut file, although both were drawn twice.
    EXPECT_EQ(TakeErrors().size(), 2U);
}

} // namespace
