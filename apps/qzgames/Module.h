#pragma once

#include <qzgames.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace QZGames
{

struct Options;

/// What the module has told its host, in order.
struct Notices
{
    std::vector<std::string> sent;
    std::vector<std::string> scenes;
    std::vector<std::string> sounds;
};

/// The running module: the owner of its C handle.
class Module
{
public:
    /// `hostSettings` give way to those of the command line. Throws if the module does not start.
    Module(const Options& options, std::vector<std::string> hostSettings);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    QzModule* Handle() const { return _handle.get(); }

    /// Hands a message to the module's host channel, on the next frame, or sooner in a resume or the quit.
    void Deliver(const std::string& text);
    /// Throws if the request is refused.
    nlohmann::json Inspect(const nlohmann::json& request);
    /// Those since the last call.
    Notices TakeNotices();

private:
    /// Outlives the handle, because the module still speaks while it shuts down.
    Notices _notices;
    std::unique_ptr<QzModule, decltype(&qz_destroy)> _handle{nullptr, qz_destroy};
};

} // namespace QZGames
