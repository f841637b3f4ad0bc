/*
 * Reads and writes the list that version files and data files share, and checks each record on the
 * way in. ReadList and WriteList must agree on the order name, length, hash. The readers throw at
 * the first fault, so a caller gets the whole list or none. Numbers are put together byte by byte,
 * which makes the format independent of the machine's byte order.
 */
#include "assets/versions/VFile.h"

#include "assets/versions/AssetBundleUtility.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace QZFrame::AssetBundlesTool
{
namespace
{

constexpr size_t MaxTextBytes = 1024;
/// With these two, no sum of lengths overflows.
constexpr int64_t MaxLen = int64_t{1} << 40;
// Times `MaxLen` this is 2^60, well within an int64_t.
constexpr int32_t MaxCount = 1 << 20;

void Require(bool holds, const char* fault)
{
    if (!holds)
        throw std::runtime_error(std::string("The list of files ") + fault);
}

uint8_t ReadByte(std::istream& stream)
{
    const int byte = stream.get();
    Require(stream.good(), "ends too soon");
    return static_cast<uint8_t>(byte);
}

// Lowest byte first: 34 12 00 00 gives 0x1234. Four bytes FF give -1 as an int32_t, which is why
// lengths and counts are checked for their sign.
template <class Number>
Number ReadNumber(std::istream& stream)
{
    uint64_t bits = 0;
    for (size_t index = 0; index < sizeof(Number); ++index)
        bits |= uint64_t{ReadByte(stream)} << (8 * index);
    return static_cast<Number>(bits);
}

template <class Number>
void WriteNumber(std::ostream& stream, Number value)
{
    for (size_t index = 0; index < sizeof(Number); ++index)
        stream.put(static_cast<char>(value >> (8 * index)));
}

// The low 7 bits come first, and a set top bit says that more follow: AC 02 is 0x2C + 2 * 128 =
// 300.
std::string ReadText(std::istream& stream)
{
    uint64_t length = 0;
    for (int shift = 0;; shift += 7)
    {
        const uint8_t byte = ReadByte(stream);
        length |= uint64_t{byte & 0x7Fu} << shift;
        // Checked in each round, before memory is taken for the text. The limit on the shift ends
        // a run of bytes 0x80, which add nothing to the length.
        Require(length <= MaxTextBytes && shift <= 28, "has an overlong text");
        if (byte < 0x80)
            break;
    }
    std::string text(length, '\0');
    Require(stream.read(text.data(), std::ssize(text)).good(), "ends too soon");
    return text;
}

void WriteText(std::ostream& stream, const std::string& text)
{
    size_t length = text.size();
    // The cast keeps the low 8 bits: 300 writes AC, and then 02 below.
    for (; length >= 0x80; length >>= 7)
        stream.put(static_cast<char>(length | 0x80));
    stream.put(static_cast<char>(length)) << text;
}

VFile ReadRecord(std::istream& stream)
{
    VFile file;
    file.Name = ReadText(stream);
    file.Len = ReadNumber<int64_t>(stream);
    file.Hash = ReadText(stream);
    Require(IsSafeName(file.Name), "has an unsafe name");
    Require(file.Len >= 0 && file.Len <= MaxLen, "has an impossible length");
    // The hash names the temporary file.
    Require(!file.Hash.empty() && file.Hash.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
            "has a malformed hash");
    return file;
}

} // namespace

bool VFile::Matches(int64_t len, std::string_view hash) const
{
    return Len == len && AssetBundleUtility::VerifyCrc32Hash(Hash, hash);
}

bool IsSafeName(std::string_view name)
{
    using namespace std::string_view_literals;
    // Refuses ".." anywhere, even in "a..b". The `sv` literal counts the \0, at which a plain
    // string would end.
    return !name.empty() && name.front() != '/' && name.back() != '/' && name.back() != '.' &&
           name.find("..") == name.npos && name.find_first_of("\\:\0"sv) == name.npos;
}

int32_t Records::ReadInt32(std::istream& stream)
{
    return ReadNumber<int32_t>(stream);
}

std::vector<VFile> Records::ReadList(std::istream& stream)
{
    const int32_t count = ReadInt32(stream);
    Require(count >= 0 && count <= MaxCount, "has an impossible count");
    std::vector<VFile> files;
    // Grows record by record, so a large count in a short stream throws before memory is taken for
    // all of it.
    while (std::ssize(files) < count)
        files.push_back(ReadRecord(stream));
    return files;
}

void Records::WriteInt32(std::ostream& stream, int32_t value)
{
    WriteNumber(stream, value);
}

void Records::WriteList(std::ostream& stream, const std::vector<VFile>& files)
{
    WriteInt32(stream, static_cast<int32_t>(files.size()));
    for (const VFile& file : files)
    {
        WriteText(stream, file.Name);
        WriteNumber(stream, file.Len);
        WriteText(stream, file.Hash);
    }
}

} // namespace QZFrame::AssetBundlesTool
