/*
 * Checks the PNG reader, the platform's decoder beside it, and the halving of bitmaps. EncodePng
 * writes its own files from a sample picture, since it must choose the filters, the header and the
 * split of the data. The reader has to return the same pixels for the kinds it knows and nothing
 * for the rest, which is left to the platform's decoder. The halving is compared with a plain
 * calculation in floating point.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/PngReader.h"
#include "engine/sdl/SdlImages.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace Engine;

namespace
{

// PNG stores its numbers with the high byte first, so 13 becomes 0, 0, 0, 13 whatever the byte
// order of the machine.
std::string BigEndian(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Puts length, type, data and checksum in a row. The length counts the data alone, while the
// checksum covers the type as well, so an empty chunk still takes 12 bytes.
std::string MakeChunk(const std::string& type, const std::string& data)
{
    const std::string body = type + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(static_cast<uint32_t>(sum));
}

// Picks the neighbour closest to left + above - corner. For 10, 20 and 15 the guess is 15 and the
// corner wins. On a tie left goes before above and above before corner; another order would yield
// bytes that readers undo wrongly.
int Paeth(int left, int above, int corner)
{
    const int guess = left + above - corner;
    const int byLeft = std::abs(guess - left);
    const int byAbove = std::abs(guess - above);
    const int byCorner = std::abs(guess - corner);
    return byLeft <= byAbove && byLeft <= byCorner ? left : byAbove <= byCorner ? above : corner;
}

/// A PNG of eight bits a channel whose rows take the five filters in turn, so that each is undone at least once.
/// `form` overrides the bit depth, colour type, compression, filtering and interlacing; `firstFilter` the first row's.
std::string EncodePng(const Bitmap& pixels, int channels, std::string form = "", int firstFilter = 0)
{
    const size_t step = channels;
    const size_t stride = pixels.Width() * step;
    std::string filtered;
    // The format treats the row above the first one as zeros, and likewise the pixel left of the
    // first column.
    std::string above(stride, '\0');
    for (int y = 0; y < pixels.Height(); ++y)
    {
        std::string row;
        for (int x = 0; x < pixels.Width(); ++x)
        {
            // Cuts the four bytes to the channels wanted: one leaves red, three leave out alpha.
            const Pixel& pixel = pixels.At(x, y);
            row += std::string{static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                               static_cast<char>(pixel.a)}
                       .substr(0, step);
        }
        // Rows 1 to 4 take the filters 1 to 4 and row 5 takes none, so five rows or more meet them
        // all.
        const int filter = y == 0 ? firstFilter : y % 5;
        filtered += static_cast<char>(filter);
        for (size_t i = 0; i < stride; ++i)
        {
            const int left = i < step ? 0 : static_cast<uint8_t>(row[i - step]);
            const int up = static_cast<uint8_t>(above[i]);
            const int corner = i < step ? 0 : static_cast<uint8_t>(above[i - step]);
            // The guess is made from the bytes before filtering, which is what a reader has
            // restored by the time it gets here. Filter 0, and a number that isn't defined, leave
            // the byte as it is.
            const int guess = filter == 1   ? left
                              : filter == 2 ? up
                              : filter == 3 ? (left + up) / 2
                              : filter == 4 ? Paeth(left, up, corner)
                                            : 0;
            // The difference wraps at 256: 5 - 250 is -245, stored as 11, and adding 250 gives 5
            // again.
            filtered += static_cast<char>(static_cast<uint8_t>(row[i]) - guess);
        }
        above = row;
    }
    // The bound is the worst case. compress overwrites it with the size used, and the string is
    // cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(filtered.data()),
             static_cast<uLong>(filtered.size()));
    packed.resize(packedSize);

    // Eight bits a channel, then colour type 6 with alpha or 2 without.
    if (form.empty())
        form = std::string{8, static_cast<char>(channels == 4 ? 6 : 2), 0, 0, 0};
    // Split as encoders do, so that the data has to be joined up.
    const size_t half = packed.size() / 2;
    // The text chunk in front of the data is one that a reader has to skip. The explicit lengths
    // matter where a string holds a zero byte, which would otherwise end it.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           MakeChunk("IHDR", BigEndian(pixels.Width()) + BigEndian(pixels.Height()) + form) +
           MakeChunk("tEXt", std::string("Comment\0hi", 10)) + MakeChunk("IDAT", packed.substr(0, half)) +
           MakeChunk("IDAT", packed.substr(half)) + MakeChunk("IEND", "");
}

// The values wrap at 256, so that neighbours differ a lot. Where x + y is a multiple of 3 the
// alpha is x * 29, which gives clear pixels that still have a colour, such as the one at 0, 3, and
// half-clear ones.
Bitmap Sample(int width, int height)
{
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.At(x, y) = {static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * x + 3 * y),
                               static_cast<uint8_t>(255 - x * y), static_cast<uint8_t>((x + y) % 3 ? 255 : x * 29)};
    return pixels;
}

TEST(PngReaderTest, ReadsEachFilterWithAndWithoutAlpha)
{
    // Eleven rows bring each filter at least twice. The odd width keeps rows from ending on a
    // round number of bytes.
    const Bitmap pixels = Sample(13, 11);
    for (const int channels : {3, 4})
    {
        const std::optional<Bitmap> read = ReadPng(EncodePng(pixels, channels));
        ASSERT_TRUE(read) << channels;
        ASSERT_EQ(read->Width(), 13);
        ASSERT_EQ(read->Height(), 11);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x)
            {
                Pixel expected = pixels.At(x, y);
                // Without an alpha channel the pixels must come back opaque.
                expected.a = channels == 4 ? expected.a : 255;
                ASSERT_EQ(read->At(x, y), expected) << channels << " channels, at " << x << " " << y;
            }
    }
}

TEST(PngReaderTest, LeavesOtherKindsAndDamageToThePlatformsDecoder)
{
    const Bitmap pixels = Sample(6, 5);
    const std::string good = EncodePng(pixels, 4);
    const size_t data = good.find("IDAT") + 4;

    std::string badSum = good;
    // Flips one bit of the packed data but keeps the chunk's checksum, which then no longer fits.
    badSum[data + 2] ^= 1;
    std::string wider = good;
    // The first chunk takes 25 bytes after the signature: 12 around 13 of data. Its new checksum
    // is right, so just the width is wrong: five rows of 7 pixels need 145 bytes, and the data
    // unpacks to 125.
    wider.replace(8, 25, MakeChunk("IHDR", BigEndian(7) + BigEndian(5) + std::string("\x08\x06\0\0\0", 5)));
    std::string parted = good;
    // The type stands 4 bytes into a chunk, after the length. Stepping back by 4 puts the text
    // between the two data chunks, which must follow each other directly.
    parted.insert(good.rfind("IDAT") - 4, MakeChunk("tEXt", std::string("Comment\0hi", 10)));
    std::string huge = good;
    // Four bytes a pixel times this width and height is more than 64 bits can hold, so a size
    // worked out by plain multiplication would wrap to a smaller one.
    huge.replace(8, 25,
                 MakeChunk("IHDR", BigEndian(0xFFFF8000) + BigEndian(0xFFFFFFFF) + std::string("\x08\x06\0\0\0", 5)));
    std::string keyed = good;
    keyed.insert(good.find("IEND") - 4, MakeChunk("tRNS", std::string(6, '\0')));
    // Each entry departs from the good file in one respect. Cutting 12 bytes removes exactly the
    // empty end chunk. The grey picture must stay first, as it is used by its index below.
    const std::pair<std::string, std::string> others[] = {
        {"grey", EncodePng(pixels, 1, std::string("\x08\0\0\0\0", 5))},
        {"sixteen bits", EncodePng(pixels, 4, std::string("\x10\x06\0\0\0", 5))},
        {"interlaced", EncodePng(pixels, 4, std::string("\x08\x06\0\0\x01", 5))},
        {"colour key", keyed},
        {"data in two parts", parted},
        {"checksum", badSum},
        {"wider than its data", wider},
        {"too large", huge},
        {"unknown filter", EncodePng(pixels, 4, "", 5)},
        {"cut short", good.substr(0, good.size() - 12)},
        {"no signature", good.substr(1)},
    };
    for (const auto& [name, bytes] : others)
        EXPECT_FALSE(ReadPng(bytes)) << name;

    // The platform's decoder still reads what it can, and refuses the damage.
    const auto decoder = MakeSdlImageDecoder();
    EXPECT_EQ(decoder->Decode(others[0].second).Width(), 6);
    // Damage gives an empty bitmap here, where ReadPng gives no value.
    EXPECT_TRUE(decoder->Decode(badSum).IsEmpty());
    // The last pixel has an alpha of 5 * 29 = 145, so this also shows that half-clear colours come
    // through unchanged.
    EXPECT_EQ(decoder->Decode(good).At(5, 4), pixels.At(5, 4));
}

TEST(BitmapTest, HalvingAveragesByAlphaAndRounds)
{
    // Squares of every weight of four alphas, 0 to 1020, side by side.
    constexpr Pixel Colors[4] = {{255, 0, 17, 0}, {0, 255, 200, 0}, {128, 1, 99, 0}, {254, 253, 3, 0}};
    // Fills the corners one after another, so that their alphas add up to the weight: 300 becomes
    // 255, 45, 0 and 0.
    const auto alphaOf = [](int weight, int corner) { return std::clamp(weight - 255 * corner, 0, 255); };
    Bitmap whole(2 * 1021, 2);
    for (int weight = 0; weight <= 1020; ++weight)
        for (int corner = 0; corner < 4; ++corner)
        {
            Pixel pixel = Colors[corner];
            pixel.a = static_cast<uint8_t>(alphaOf(weight, corner));
            // The corner's low bit picks the column and its high bit the row, so each weight owns
            // the square that halves into one pixel.
            whole.At(2 * weight + corner % 2, corner / 2) = pixel;
        }

    const Bitmap half = whole.Halved();
    // With no alpha at all there is nothing to weigh by, and the result is an empty pixel. The
    // loop starts at 1 because it divides by the weight.
    EXPECT_EQ(half.At(0, 0), Pixel{});
    for (int weight = 1; weight <= 1020; ++weight)
    {
        // The exact mean of one channel, weighted by alpha and rounded half up. For weight 300 red
        // is 255 * 255 / 300 = 216.75, so 217, and the alpha is 302 / 4 = 75.
        const auto mix = [&](uint8_t Pixel::* channel) {
            double sum = 0;
            for (int corner = 0; corner < 4; ++corner)
                sum += Colors[corner].*channel * alphaOf(weight, corner);
            return static_cast<uint8_t>(std::floor(sum / weight + 0.5));
        };
        ASSERT_EQ(half.At(weight, 0),
                  (Pixel{mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), static_cast<uint8_t>((weight + 2) / 4)}))
            << "weight " << weight;
    }
}

} // namespace
