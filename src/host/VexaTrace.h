#pragma once

/// The traces that the host keeps statistics of.
namespace Flutter::VexaTraceName
{
inline constexpr const char* VexaLoadingProcess = "vexa_loading_process";
} // namespace Flutter::VexaTraceName

/// The steps of the loading trace, in the order in which start-up reaches them.
namespace Flutter::VexaTraceEventType
{
inline constexpr const char* GetBaseInfo = "GetBaseInfo";
inline constexpr const char* RespEntry = "RespEntry";
inline constexpr const char* DownLoadAB = "DownLoadAB";
inline constexpr const char* LoadedAB = "LoadedAB";
inline constexpr const char* TcpConnected = "TcpConnected";
inline constexpr const char* AuthOk = "AuthOk";
} // namespace Flutter::VexaTraceEventType
