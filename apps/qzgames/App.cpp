/*
 * Runs each frame in a fixed order: the host role acts first, then the module advances, then
 * whatever the module reported is passed to the role and kept until TakeNotices hands it out.
 */
#include "qzgames/App.h"

#include <utility>

namespace QZGames
{
namespace
{

void Append(std::vector<std::string>& list, const std::vector<std::string>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

// The role has to exist before the module, because it supplies settings to create it with.
App::App(const Options& options) : _host(MakeHostRole(options)), _module(options, _host->Settings())
{
    _host->Start(_module);
}

bool App::Frame(double seconds)
{
    _host->BeforeFrame(_module, seconds);
    const bool running = qz_frame(_module.Handle(), seconds);
    CollectNotices();
    return running && !_host->IsFinished();
}

Notices App::TakeNotices()
{
    CollectNotices();
    return std::exchange(_notices, {});
}

void App::CollectNotices()
{
    const Notices fresh = _module.TakeNotices();
    for (const std::string& text : fresh.sent)
        _host->Hear(text);
    Append(_notices.sent, fresh.sent);
    Append(_notices.scenes, fresh.scenes);
    Append(_notices.sounds, fresh.sounds);
}

} // namespace QZGames
