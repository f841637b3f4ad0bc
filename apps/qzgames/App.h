#pragma once

#include "qzgames/HostRole.h"
#include "qzgames/Module.h"

namespace QZGames
{

/// The module together with its host, moved on one frame at a time.
class App
{
public:
    explicit App(const Options& options);

    Module& GetModule() { return _module; }
    HostRole& GetHost() { return *_host; }

    /// False once the module has quit, its window was closed, or the host has finished.
    bool Frame(double seconds);
    /// Those since the last call.
    Notices TakeNotices();

private:
    void CollectNotices();

    std::unique_ptr<HostRole> _host;
    Module _module;
    Notices _notices;
};

} // namespace QZGames
