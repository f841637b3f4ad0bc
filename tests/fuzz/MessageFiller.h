#pragma once

#include "fuzz/FuzzBytes.h"

#include <google/protobuf/message.h>

namespace Fuzzing
{

/// Gives a message arbitrary but well-formed contents: each field is left out or set, from the bytes, by its type.
/// Enums mostly take named values, and repeated fields hold at most `MaxRepeated` elements.
void Fill(google::protobuf::Message& message, FuzzBytes& bytes);

inline constexpr int MaxRepeated = 18;
inline constexpr int MaxDepth = 5;

} // namespace Fuzzing
