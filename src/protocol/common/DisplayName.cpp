/*
 * Turns schema names into the short forms that logs show, judging each character by the one before
 * it.
 */
#include "protocol/common/DisplayName.h"

#include <google/protobuf/descriptor.h>

namespace PbBase
{
namespace
{

// Not <cctype>: the host app may have changed the locale.
bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string ToDisplayName(std::string_view schemaName)
{
    std::string name;
    char previous = '_';
    for (const char c : schemaName)
    {
        // A letter is lowered after a capital, kept after a small letter and raised after an
        // underscore or digit: "Add_HP" gives "AddHp", and "Top10x" gives "Top10X".
        if (IsUpper(c) || IsLower(c) || IsDigit(c))
            name += IsUpper(previous) ? ToLower(c) : IsLower(previous) ? c : ToUpper(c);
        // The source character, not the written one: in "ABC" the lowered b would otherwise let C
        // stay a capital.
        previous = c;
    }
    return name;
}

std::string DisplayName(const google::protobuf::EnumDescriptor& type, int number)
{
    const auto* value = type.FindValueByNumber(number);
    return value ? ToDisplayName(value->name()) : std::to_string(number);
}

} // namespace PbBase
