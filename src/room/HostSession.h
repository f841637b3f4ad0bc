#pragma once

#include <cstdint>
#include <string>

namespace QZFrame
{

/// What the host's base info tells a game. Each game's `Session` derives from this, and so has values of its own.
template <class Game>
struct HostSession
{
    static bool IsDev() { return Env == "2" || Env == "1"; }

    static inline const std::string ABVersion = "1.0.1.0";
    static inline std::string DefaultHeadIconPath;
    static inline std::string GameName;
    static inline uint32_t RoomId = 0;
    static inline std::string RoomName;
    static inline std::string Token;
    static inline std::string Lan;
    static inline std::string Direction;
    /// Diamond prices are shown multiplied by this.
    static inline double Multiple = 0;
    static inline std::string Env;
    static inline std::string App;
    static inline std::string AppVersion;
    static inline std::string ApiVersion;

protected:
    /// The values of a run without a host.
    static void ResetHostValues()
    {
        GameName = RoomName = Token = Lan = Direction = "";
        RoomId = 0;
        Multiple = 0;
        Env = "2";
        App = "local";
        AppVersion = "1.6.2";
        ApiVersion = "1.6.2.1";
    }
};

} // namespace QZFrame
