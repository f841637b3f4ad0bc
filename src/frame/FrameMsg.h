#pragma once

namespace QZFrame
{

/// The frame's own event keys.
enum class FrameMsg
{
    /// (int current, int total)
    AssetBundleLoadProgress,
    FrameInitComplete,
    TcpConnectSuccess,
    Quit,
    /// (text quitReason)
    EntryDispose,
    TcpRelinked,
    AuthSucceed
};

} // namespace QZFrame
