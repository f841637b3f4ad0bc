#pragma once

#include <cstdint>
#include <string>

namespace PbBase
{
class RespEntry;
}

namespace QZFrame
{

/// The server addresses: the Entry URLs, from the settings, and what the Entry service has answered.
struct CBaseHttp
{
    static inline std::string JVDevEntry;
    static inline std::string QZDevEntry;
    static inline std::string JVEntry;
    static inline std::string QZEntry;
    /// For a run without a host. Empty until a game is about to use it.
    static inline std::string LocalEntry;

    static inline std::string Login;
    static inline std::string Register;
    static inline std::string TcpIp;
    static inline int32_t Port = 0;
    /// Base URL of the downloadable bundles.
    static inline std::string ABPath;
    static inline bool OpenLog = false;

    /// Reads the four hosted Entry URLs from the settings and empties the rest.
    static void Reset();

    /// The Entry URL of the present run mode.
    static const std::string& EntryUrl(bool isDev);

    static void Store(const PbBase::RespEntry& reply);
};

} // namespace QZFrame
