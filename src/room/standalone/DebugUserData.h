#pragma once

#include <string>
#include <vector>

namespace QZFrame
{

/// A row of the quick-login lists.
struct DebugUserInfo
{
    int Id = 0;
    std::string NickName;
    int Gender = 0;
    std::string City;
    std::string Province;
    std::string Country;
    std::string Language;
    std::string AvatarUrl;
};

namespace DebugUserData
{
/// From the settings "DebugUser1" to "DebugUser8". One that is malformed is left out.
std::vector<DebugUserInfo> UserInfos();
} // namespace DebugUserData

} // namespace QZFrame
