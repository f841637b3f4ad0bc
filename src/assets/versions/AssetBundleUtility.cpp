/*
 * Turns files, streams and memory into hexadecimal hash texts, and compares such texts. Streams
 * pass through ForEachBlock, so one 64 KiB buffer does for a file of whatever size. CRC-32 taken
 * block by block and in one go gives the same eight digits.
 */
#include "assets/versions/AssetBundleUtility.h"

#include "assets/versions/CRC32.h"
#include "frame/util/Md5Utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace QZFrame::AssetBundlesTool::AssetBundleUtility
{
namespace
{

CRC32::Bytes AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Stops at `length` or at the end of the stream, whichever comes first; a short stream is no
// error. 100000 bytes without a limit arrive as 65536 and 34464, and the short read then ends the
// loop. The last block can be empty, when the stream ends on a block boundary.
template <class Take>
void ForEachBlock(std::istream& stream, int64_t length, Take take)
{
    std::array<char, 64 << 10> block;
    while (length > 0 && stream)
    {
        stream.read(block.data(), std::min<int64_t>(length, block.size()));
        take(AsBytes({block.data(), static_cast<size_t>(stream.gcount())}));
        length -= stream.gcount();
    }
}

} // namespace

std::string GetCRC32Hash(std::istream& stream, int64_t length)
{
    CRC32 crc32;
    ForEachBlock(stream, length, [&](CRC32::Bytes block) { crc32.HashCore(block); });
    return ToHash(crc32.HashFinal());
}

std::string GetCRC32Hash(std::span<const uint8_t> bytes)
{
    // Padded to eight digits, to equal the text of the stream overload: 0x1A2B gives 00001a2b.
    return fmt::format("{:08x}", GetCrc(bytes));
}

std::string GetCRC32Hash(std::string_view text)
{
    return GetCRC32Hash(AsBytes(text));
}

std::string GetFileCRC32Hash(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // Without this check an unopened file would hash like an empty one, to 00000000.
    if (!stream)
        throw std::runtime_error("Cannot read " + file.string());
    return GetCRC32Hash(stream);
}

uint32_t GetCrc(std::span<const uint8_t> bytes)
{
    return CRC32::Compute(bytes);
}

std::string GetMD5Hash(std::string_view text)
{
    return Md5Utility::StringToMd5(text);
}

std::string GetMD5Hash(std::istream& stream)
{
    // Frees the context on the throwing path too.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md5(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!md5 || !EVP_DigestInit(md5.get(), EVP_md5()))
        throw std::runtime_error("MD5 is not available");
    ForEachBlock(stream, std::numeric_limits<int64_t>::max(),
                 [&](CRC32::Bytes block) { EVP_DigestUpdate(md5.get(), block.data(), block.size()); });
    std::array<uint8_t, 16> digest{};
    EVP_DigestFinal(md5.get(), digest.data(), nullptr);
    return ToHash(digest);
}

bool VerifyCrc32Hash(std::string_view input, std::string_view hash)
{
    // Takes an unsigned char because `tolower` is undefined for the negative values that a plain
    // char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(input, hash, {}, lower, lower);
}

bool VerifyMd5Hash(std::string_view input, std::string_view hash)
{
    return VerifyCrc32Hash(input, hash);
}

std::string ToHash(std::span<const uint8_t> bytes)
{
    // The width applies to each byte: 0A FF gives 0aff, not aff.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string GetAssetBundleFolderName(std::string_view productName, std::string_view channel,
                                     std::string_view assetBundleVersion)
{
    return fmt::format("{}_{}_{}", productName, channel, assetBundleVersion);
}

} // namespace QZFrame::AssetBundlesTool::AssetBundleUtility
