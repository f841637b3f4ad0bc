#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <string>
#include <string_view>

namespace PbBase
{

/// Drops the underscores of a schema name and leaves one capital at the start of each word:
/// "Ghost_Input_GM_Add_HP" gives "GhostInputGmAddHp".
std::string ToDisplayName(std::string_view schemaName);

std::string DisplayName(const google::protobuf::EnumDescriptor& type, int number);

/// The name that logs show for a value of any schema enum, "Ok" for `OK`. An unlisted value shows as its number.
template <class Enum>
    requires google::protobuf::is_proto_enum<Enum>::value
std::string DisplayName(Enum value)
{
    return DisplayName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

} // namespace PbBase
