#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Module
{

/// What a test can know of each active object, from the bottom of the picture to its top. With a `pathEnd` of whole
/// names, such as "BtnGroup/BtnYes", only of those whose path ends so.
nlohmann::json DescribeObjects(std::string_view pathEnd);

/// Active or not.
size_t CountObjects();

} // namespace Module
