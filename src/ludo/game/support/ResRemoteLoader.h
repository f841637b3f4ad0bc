#pragma once

#include "engine/core/Callback.h"
#include "engine/task/Task.h"

#include <string>

namespace Engine
{
class Sprite;
}

namespace Ludo
{

/// Fetches a picture over HTTP, with no retry.
struct ResRemoteLoader
{
    /// Whether it worked, and the picture if so.
    using DownloadEnd = Engine::Callback<bool, std::shared_ptr<Engine::Sprite>>;

    /// Calls `downloadEnd` once, unless the task is stopped first.
    static Engine::Task<> DownloadImage(std::string url, DownloadEnd downloadEnd);
    /// The same: every picture of this engine stays readable.
    static Engine::Task<> DownloadImage2(std::string url, DownloadEnd downloadEnd)
    {
        return DownloadImage(std::move(url), std::move(downloadEnd));
    }
};

} // namespace Ludo
