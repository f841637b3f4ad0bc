/*
 * Hashes a string's bytes with OpenSSL's one-shot MD5, then prints each of the 16 digest bytes as
 * two padded hex digits.
 */
#include "frame/util/Md5Utility.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

std::string QZFrame::Md5Utility::StringToMd5(std::string_view str)
{
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(str.data(), str.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
