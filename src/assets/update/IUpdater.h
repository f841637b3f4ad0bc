/*
 * The interface through which an update tells its follower how far it is.
 */
#pragma once

#include <string>

namespace QZFrame::AssetBundlesTool
{

/// Follows an asset update.
class IUpdater
{
public:
    virtual void OnStart() = 0;
    virtual void OnMessage(const std::string& msg) = 0;
    /// From 0 to 1.
    virtual void OnProgress(float progress) = 0;
    virtual void OnVersion(const std::string& ver) = 0;
    virtual void OnClear() = 0;

protected:
    // Not public, so outside code cannot delete a follower through this interface.
    ~IUpdater() = default;
};

} // namespace QZFrame::AssetBundlesTool
