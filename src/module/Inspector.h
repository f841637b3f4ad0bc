#pragma once

#include <string>

namespace Module
{

class Instance;

/// Answers one JSON request of `qz_inspect`. Throws if it is malformed or cannot be met.
std::string Inspect(Instance& instance, const std::string& request);

} // namespace Module
