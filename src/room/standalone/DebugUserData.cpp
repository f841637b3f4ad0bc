/*
 * Reads the quick-login rows from numbered settings, each holding eight fields divided by bars, in
 * the order of the members of DebugUserInfo.
 */
#include "room/standalone/DebugUserData.h"

#include "engine/core/Parse.h"
#include "engine/platform/Settings.h"

namespace QZFrame
{

std::vector<DebugUserInfo> DebugUserData::UserInfos()
{
    constexpr int UserCount = 8;
    constexpr size_t FieldCount = 8;

    std::vector<DebugUserInfo> users;
    for (int i = 1; i <= UserCount; ++i)
    {
        const auto fields = Engine::Split(Engine::Use<Engine::Settings>().Text("DebugUser" + std::to_string(i)), "|");
        // A bar inside a value makes nine fields, and the whole row is dropped.
        if (fields.size() != FieldCount)
            continue;
        const auto text = [&](size_t index) { return std::string(Engine::Trim(fields[index])); };
        // Text that is not a number gives 0 and keeps the row.
        const auto number = [&](size_t index) { return Engine::ParseNumber<int>(text(index)).value_or(0); };
        users.push_back({number(0), text(1), number(2), text(3), text(4), text(5), text(6), text(7)});
    }
    return users;
}

} // namespace QZFrame
