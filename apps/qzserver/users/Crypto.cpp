/*
 * Wraps OpenSSL for hashing, signing, random text and comparison. The producers hand Hex a size
 * and a callback that fills that many bytes; Hex owns the buffer, turns a false or null result
 * into an exception and spells out the rest. The size must match what the algorithm writes, or the
 * buffer overruns.
 */
#include "qzserver/users/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace QZServer::Crypto
{
namespace
{

constexpr int PasswordRounds = 100'000;

/// Lets `fill` write `size` bytes, and spells them out.
template <class Fill>
std::string Hex(size_t size, Fill fill)
{
    std::vector<unsigned char> bytes(size);
    if (!fill(bytes.data()))
        throw std::runtime_error("a cryptographic operation failed");
    // The fixed width keeps leading zeros: byte 7 becomes 07, and 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

int Length(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

std::string Md5(std::string_view text)
{
    return Hex(16, [&](unsigned char* out) { return EVP_Digest(text.data(), text.size(), out, {}, EVP_md5(), {}); });
}

std::string Sign(std::string_view text, std::string_view key)
{
    return Hex(64, [&](unsigned char* out) {
        return HMAC(EVP_sha512(), key.data(), Length(key), Bytes(text), text.size(), out, nullptr);
    });
}

std::string HashPassword(std::string_view password, std::string_view salt)
{
    return Hex(32, [&](unsigned char* out) {
        return PKCS5_PBKDF2_HMAC(password.data(), Length(password), Bytes(salt), Length(salt), PasswordRounds,
                                 EVP_sha256(), 32, out);
    });
}

std::string Random(size_t bytes)
{
    // RAND_bytes may return -1, which would pass for true without the comparison.
    return Hex(bytes, [&](unsigned char* out) { return RAND_bytes(out, static_cast<int>(bytes)) == 1; });
}

bool Equal(std::string_view a, std::string_view b)
{
    // CRYPTO_memcmp reads the same length from both, so the sizes are compared first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace QZServer::Crypto
