#pragma once

#include <cstdint>
#include <string>

namespace Billiards
{

/// Layout units by which a notched screen moves the overlay.
namespace CAdapter
{
inline constexpr float IphoneXFixTopOffset = 15;
inline constexpr float IphoneXFixBottomOffset = 34;
} // namespace CAdapter

/// Addresses for a developer's own tools. The module itself goes by `QZFrame::CBaseHttp`.
struct CHttp
{
    static const std::string& Entry();
    static const std::string& DevEntry();

    static inline std::string Login, Register, TcpIp, ABPath;
    static inline int32_t Port = 0;
};

struct CTcp
{
    static const std::string& TestToken();

    static inline std::string Host;
    static inline int32_t Port = 0;
};

namespace CAssetBundle
{
inline constexpr const char* GameType = "Billiards";
inline constexpr const char* Platform = "Android";
inline constexpr const char* BundleUrl = "";
} // namespace CAssetBundle

} // namespace Billiards
