#pragma once

/// Why the module leaves the room. An entry that is disposed with `None` does not tell the host.
namespace Flutter::VexaQuitType
{
inline constexpr const char* None = "None";
inline constexpr const char* ApplicationQuit = "ApplicationQuit";
inline constexpr const char* EntryError = "EntryError";
inline constexpr const char* TcpConnectError = "TcpConnectError";
inline constexpr const char* AuthError = "AuthError";
inline constexpr const char* FrameQuitEvent = "FrameQuitEvent";
inline constexpr const char* RemoteLogin = "RemoteLogin";
inline constexpr const char* VexaQuitRoom = "VexaQuitRoom";
inline constexpr const char* LoadingTimeOut = "LoadingTimeOut";
} // namespace Flutter::VexaQuitType
