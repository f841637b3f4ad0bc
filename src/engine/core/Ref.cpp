/*
 * Builds the message for a failed dereference from the reference's readable type name.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace Engine
{

void ThrowEmptyRef(const std::type_info& refType)
{
    throw std::logic_error("Use of an " + TypeName(refType) + " that is empty or whose target is gone");
}

} // namespace Engine
