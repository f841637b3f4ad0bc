#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace QZFrame::AssetBundlesTool
{

/// One entry of a version file or of a data file. Only `Name`, `Len` and `Hash` are stored.
struct VFile
{
    std::string Hash;
    int64_t Id = 0;
    /// Bytes.
    int64_t Len = 0;
    /// Relative, with "/".
    std::string Name;
    /// From the start of the data file; -1 outside one.
    int64_t Offset = -1;

    /// Whether it describes a file of this length and hash.
    bool Matches(int64_t len, std::string_view hash) const;
};

/// Whether a name from outside stays within the folder that it is put after.
bool IsSafeName(std::string_view name);

/// The encoding that both files share: little-endian numbers, and texts after their length in groups of 7 bits.
namespace Records
{

/// Throws at the end of the stream.
int32_t ReadInt32(std::istream& stream);
/// A count and so many records. Throws unless all are there, each with a safe name, a hash of hexadecimal digits
/// and a possible length.
std::vector<VFile> ReadList(std::istream& stream);

void WriteInt32(std::ostream& stream, int32_t value);
void WriteList(std::ostream& stream, const std::vector<VFile>& files);

} // namespace Records
} // namespace QZFrame::AssetBundlesTool
