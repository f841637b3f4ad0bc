#pragma once

#include <string>
#include <string_view>

namespace Flutter
{

/// Makes a text from outside fit for the log: the value after each key that ends in "token", "secret" or "password"
/// becomes "***". It works on JSON, well-formed or not, and on the query of a URL.
std::string WithoutSecrets(std::string_view text);

} // namespace Flutter
