#pragma once

#include <string>
#include <string_view>

// Every result is lower-case hexadecimal. A failure of the library throws.

namespace QZServer::Crypto
{

std::string Md5(std::string_view text);
/// HMAC with SHA-512.
std::string Sign(std::string_view text, std::string_view key);
/// PBKDF2 with SHA-256: slow on purpose.
std::string HashPassword(std::string_view password, std::string_view salt);
/// From the system's generator, never from the server's seed.
std::string Random(size_t bytes);

/// Takes the same time wherever the texts differ.
bool Equal(std::string_view a, std::string_view b);

} // namespace QZServer::Crypto
