#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{

/// The type's name as it is written in code, with its namespace.
std::string TypeName(const std::type_info& type);
/// The same without the namespace: "UIRoom".
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
