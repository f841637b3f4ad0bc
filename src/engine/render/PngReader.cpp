/*
 * Unpacks a PNG in stages: the header chunk settles size and channels, the data chunks are joined
 * and inflated into one buffer, and each row's filter is undone. A filter refers to the finished
 * row above, so rows must be handled from top to bottom. Whatever fails a check on the way gives
 * null, never a partial picture.
 */
#include "engine/render/PngReader.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace Engine
{
namespace
{

constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};
/// Larger pictures are left to the platform's decoder, which has limits of its own.
constexpr int64_t MostPixels = int64_t{1} << 26;

uint32_t BigEndian(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

// Views into the file's bytes, valid only as long as those are.
struct Chunk
{
    std::string_view type;
    std::string_view data;
};

/// Walks the chunks after the signature, checking each one's length and checksum.
class Chunks
{
public:
    explicit Chunks(std::string_view bytes) : _rest(bytes) {}

    /// False at the end of the file or at damage.
    bool Next(Chunk& chunk)
    {
        if (_rest.size() < 12)
            return false;
        const uint32_t length = BigEndian(_rest.data());
        // Twelve bytes frame the data: length, type and checksum. The length is tested first, so
        // that the checksum is not computed past the end. It covers the type as well as the data,
        // hence length + 4.
        if (length > _rest.size() - 12 ||
            libdeflate_crc32(0, _rest.data() + 4, length + 4) != BigEndian(_rest.data() + 8 + length))
            return false;
        chunk = {_rest.substr(4, 4), _rest.substr(8, length)};
        _rest.remove_prefix(12 + length);
        return true;
    }

private:
    std::string_view _rest;
};

// Filters work modulo 256: 200 + 100 gives 44.
uint8_t Sum(int a, int b)
{
    return static_cast<uint8_t>(a + b);
}

// Picks the neighbour nearest to left + above - corner; a tie goes to left, then to above. For 10,
// 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and above wins.
int PaethOf(int left, int above, int corner)
{
    const int byLeft = std::abs(above - corner);
    const int byAbove = std::abs(left - corner);
    const int byCorner = std::abs(left + above - 2 * corner);
    return byLeft <= byAbove && byLeft <= byCorner ? left : byAbove <= byCorner ? above : corner;
}

/// The Paeth filter of four channels at once, which is most of the work of reading a picture with alpha.
void UndoPaethOfFour(uint8_t* row, const uint8_t* above, size_t size)
{
    using Lanes = int16_t __attribute__((vector_size(8)));
    // Sixteen bits a lane, because the differences below run from -510 to 510.
    const auto load = [](const uint8_t* at) { return Lanes{at[0], at[1], at[2], at[3]}; };
    // With left and corner at zero, the first pixel's guess comes out as the one above, just as
    // the one-channel path has it.
    Lanes left{};
    Lanes corner{};
    for (size_t i = 0; i < size; i += 4)
    {
        const Lanes up = load(above + i);
        const Lanes byLeft = up - corner;
        const Lanes byAbove = left - corner;
        const Lanes byCorner = byLeft + byAbove;
        const Lanes absLeft = byLeft < 0 ? -byLeft : byLeft;
        const Lanes absAbove = byAbove < 0 ? -byAbove : byAbove;
        const Lanes absCorner = byCorner < 0 ? -byCorner : byCorner;
        // Each comparison fills a lane with ones or zeros, so every channel chooses its own
        // neighbour, with the same ties as PaethOf.
        const Lanes guess = (absLeft <= absAbove & absLeft <= absCorner) ? left : absAbove <= absCorner ? up : corner;
        // The mask wraps the sum to a byte, and the result is the left neighbour of the next
        // pixel.
        left = (load(row + i) + guess) & 255;
        for (int lane = 0; lane < 4; ++lane)
            row[i + lane] = static_cast<uint8_t>(left[lane]);
        corner = up;
    }
}

/// Undoes one row's filter in place. `above` is the row before, already undone, or zeros for the first.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t size, size_t step)
{
    switch (filter)
    {
    case 0: return true;
    case 1:
        // The first pixel has no left neighbour and stays as it is. The loop must run forwards, as
        // it adds bytes that are already undone.
        for (size_t i = step; i < size; ++i)
            row[i] = Sum(row[i], row[i - step]);
        return true;
    case 2:
        for (size_t i = 0; i < size; ++i)
            row[i] = Sum(row[i], above[i]);
        return true;
    case 3:
        // The two neighbours are added as ints and halved before anything wraps: 200 and 100
        // average 150.
        for (size_t i = 0; i < size; ++i)
            row[i] = Sum(row[i], ((i < step ? 0 : row[i - step]) + above[i]) / 2);
        return true;
    case 4:
        if (step == 4)
            UndoPaethOfFour(row, above, size);
        else
            for (size_t i = 0; i < size; ++i)
                row[i] = Sum(row[i], i < step ? above[i] : PaethOf(row[i - step], above[i], above[i - step]));
        return true;
    default: return false;
    }
}

} // namespace

std::optional<Bitmap> ReadPng(std::string_view bytes)
{
    // Rows are written into the bitmap as raw bytes, four to a pixel.
    static_assert(sizeof(Pixel) == 4);
    if (!bytes.starts_with(Signature))
        return std::nullopt;
    Chunks chunks(bytes.substr(Signature.size()));
    Chunk chunk;
    // The exact size of 13 also keeps the fixed offsets read below inside the chunk.
    if (!chunks.Next(chunk) || chunk.type != "IHDR" || chunk.data.size() != 13)
        return std::nullopt;
    const int64_t width = BigEndian(chunk.data.data());
    const int64_t height = BigEndian(chunk.data.data() + 4);
    // Bit depth, colour type, compression, filtering and interlacing.
    const std::string_view form = chunk.data.substr(8);
    // Grey and palette pictures get 0 channels and are refused below.
    const size_t channels = form[1] == 6 ? 4 : form[1] == 2 ? 3 : 0;
    // Each side is bounded before the two are multiplied, as two sides near 2^32 would overflow
    // even 64 bits.
    if (width == 0 || height == 0 || width > MostPixels || height > MostPixels || width * height > MostPixels ||
        form[0] != 8 || channels == 0 || form.substr(2) != std::string_view("\0\0\0", 3))
        return std::nullopt;

    // The data may come in several chunks, one straight after the other.
    std::string packed;
    // The type of the chunk before, which shows whether a data chunk directly follows another.
    std::string_view last;
    bool isWhole = false;
    while (!isWhole && chunks.Next(chunk))
    {
        const bool isData = chunk.type == "IDAT";
        // A transparent colour key is the platform decoder's to apply.
        if (chunk.type == "tRNS" || (isData && !packed.empty() && last != "IDAT"))
            return std::nullopt;
        if (isData)
            packed += chunk.data;
        last = chunk.type;
        isWhole = chunk.type == "IEND";
    }
    // Next returns false for the end and for damage alike; only having met IEND proves the file
    // complete.
    if (!isWhole)
        return std::nullopt;

    const size_t stride = static_cast<size_t>(width) * channels;
    // A filter byte leads each row, so 100 RGB pixels take 301 bytes.
    const size_t filteredSize = static_cast<size_t>(height) * (stride + 1);
    const std::unique_ptr<uint8_t[]> filtered(new uint8_t[filteredSize]);
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // Given a place for the count, libdeflate also reports success when the output is shorter than
    // the buffer. The count must therefore be compared, or bytes that were never written would be
    // read as rows.
    size_t unpacked = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), filtered.get(), filteredSize,
                                   &unpacked) != LIBDEFLATE_SUCCESS ||
        unpacked != filteredSize)
        return std::nullopt;

    Bitmap pixels(static_cast<int>(width), static_cast<int>(height));
    auto* out = reinterpret_cast<uint8_t*>(pixels.Data());
    // RGB rows are undone in the unpacked buffer, and RGBA ones where they end up.
    const std::string zeros(stride, '\0');
    const auto* above = reinterpret_cast<const uint8_t*>(zeros.data());
    for (size_t y = 0; y < static_cast<size_t>(height); ++y)
    {
        uint8_t* source = filtered.get() + y * (stride + 1);
        uint8_t* row = channels == 4 ? out + y * stride : source + 1;
        if (channels == 4)
            std::memcpy(row, source + 1, stride);
        if (!Unfilter(source[0], row, above, stride, channels))
            return std::nullopt;
        // Widened only after the filter is undone, and into the bitmap: the next row's filter
        // still needs this row at three bytes a pixel.
        if (channels == 3)
            for (size_t x = 0; x < static_cast<size_t>(width); ++x)
                pixels.At(static_cast<int>(x), static_cast<int>(y)) = {row[3 * x], row[3 * x + 1], row[3 * x + 2], 255};
        above = row;
    }
    return pixels;
}

} // namespace Engine
