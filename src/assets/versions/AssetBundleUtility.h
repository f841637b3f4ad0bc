#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <limits>
#include <span>
#include <string>
#include <string_view>

/// Hash texts are lower-case hexadecimal. A stream is read from where it stands, a block at a time.
namespace QZFrame::AssetBundlesTool::AssetBundleUtility
{

/// Of at most `length` bytes.
std::string GetCRC32Hash(std::istream& stream, int64_t length = std::numeric_limits<int64_t>::max());
std::string GetCRC32Hash(std::span<const uint8_t> bytes);
std::string GetCRC32Hash(std::string_view text);
/// Throws when the file cannot be opened.
std::string GetFileCRC32Hash(const std::filesystem::path& file);
uint32_t GetCrc(std::span<const uint8_t> bytes);

std::string GetMD5Hash(std::string_view text);
std::string GetMD5Hash(std::istream& stream);

/// Both compare two hash texts, ignoring case.
bool VerifyCrc32Hash(std::string_view input, std::string_view hash);
bool VerifyMd5Hash(std::string_view input, std::string_view hash);

std::string ToHash(std::span<const uint8_t> bytes);

std::string GetAssetBundleFolderName(std::string_view productName, std::string_view channel,
                                     std::string_view assetBundleVersion);

} // namespace QZFrame::AssetBundlesTool::AssetBundleUtility
