/*
 * Downloads a picture and hands it to a callback, with failure given as false and null.
 */
#include "ludo/game/support/ResRemoteLoader.h"

#include "engine/render/Sprite.h"
#include "engine/task/Wait.h"
#include "engine/web/WebRequest.h"
#include "frame/log/QZLog.h"

namespace Ludo
{

Engine::Task<> ResRemoteLoader::DownloadImage(std::string url, DownloadEnd downloadEnd)
{
    const Engine::WebRequest request({.url = std::move(url)});
    // The lambda refers to the request, which lives in this task's frame while it waits.
    co_await Engine::Until([&request] { return request.IsDone(); });

    const bool arrived = request.Error().empty();
    const auto picture = arrived ? Engine::Sprite::FromDownload(request.Body()) : nullptr;
    downloadEnd(picture != nullptr, picture);
    if (!picture)
        QZLog::Log(arrived ? "The download is not a picture" : request.Error());
}

} // namespace Ludo
