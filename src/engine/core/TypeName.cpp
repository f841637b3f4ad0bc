/*
 * Turns compiler type names into readable ones.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine
{

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, so the result is released with `std::free`.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = TypeName(type);
    // Searching back from the first '<' passes over colons in template arguments:
    // "Engine::Ref<Engine::Object>" becomes "Ref<Engine::Object>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace Engine
