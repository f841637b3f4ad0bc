// Pictures from outside, such as a player's head: our PNG reader, which must refuse what it cannot read in full.
// Checksums and packing would stop nearly every input at the door, so the harness makes them right: the fuzzer's bytes
// are the header's fields, the chunks around the data, and the rows before packing.

#include "engine/render/PngReader.h"
#include "fuzz/FuzzBytes.h"

#include <zlib.h>

using Fuzzing::FuzzBytes;

namespace
{

std::string BigEndian(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string MakeChunk(std::string_view type, const std::string& data)
{
    const std::string body = std::string(type) + data;
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(static_cast<uint32_t>(data.size())) + body + BigEndian(static_cast<uint32_t>(sum));
}

std::string Packed(const std::string& rows)
{
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(size);
    return packed;
}

std::string MakePng(FuzzBytes& input)
{
    static constexpr std::string_view Types[] = {"IDAT", "IEND", "tRNS", "tEXt", "PLTE", "IHDR"};
    // Mostly the forms it reads, and small, so that the rows are where the time goes.
    const uint32_t width = input.Bool() ? input.Raw<uint32_t>() : 1 + input.Below(64);
    const uint32_t height = input.Bool() ? input.Raw<uint32_t>() : 1 + input.Below(64);
    std::string form{8, static_cast<char>(input.Bool() ? 6 : 2), 0, 0, 0};
    if (input.Below(8) == 0)
        form[input.Below(5)] = static_cast<char>(input.Byte());

    std::string file =
        std::string("\x89PNG\r\n\x1a\n", 8) + MakeChunk("IHDR", BigEndian(width) + BigEndian(height) + form);
    const std::string packed = Packed(input.Text(16384));
    const size_t parts = 1 + input.Below(3);
    for (size_t part = 0; part < parts; ++part)
    {
        if (input.Below(4) == 0)
            file += MakeChunk(Types[input.Below(std::size(Types))], input.Text(16));
        const size_t from = packed.size() * part / parts;
        file += MakeChunk("IDAT", packed.substr(from, packed.size() * (part + 1) / parts - from));
    }
    if (input.Below(8) != 0)
        file += MakeChunk("IEND", "");
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    // Now and then the bytes as they came, for the reader's own checks of the file's frame.
    const std::string file = input.Below(16) == 0 ? input.Rest() : MakePng(input);
    const std::optional<Engine::Bitmap> pixels = Engine::ReadPng(file);
    // What it reads has every row: the address sanitizer sees a short one.
    if (pixels)
    {
        volatile uint8_t last = pixels->At(pixels->Width() - 1, pixels->Height() - 1).a;
        (void)last;
    }
    return 0;
}
