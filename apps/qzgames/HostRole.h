#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QZGames
{

class Module;
struct Options;

/// Everything around the module: who answers its host messages, and the servers it talks to. It is made before the
/// module and outlives it. This base plays no part.
class HostRole
{
public:
    virtual ~HostRole() = default;

    /// "Name=value" settings to create the module with.
    virtual std::vector<std::string> Settings() const { return {}; }
    /// The boot scene has loaded, and no frame has run yet.
    virtual void Start(Module& /*module*/) {}
    /// `seconds` is the time that the frame is about to cover.
    virtual void BeforeFrame(Module& /*module*/, double /*seconds*/) {}
    /// A text that the module sent to its host.
    virtual void Hear(const std::string& /*text*/) {}
    /// Answers a request of the control channel that is this role's own.
    virtual std::optional<nlohmann::json> Control(const nlohmann::json& /*request*/) { return std::nullopt; }
    /// The program should end.
    virtual bool IsFinished() const { return false; }
};

std::unique_ptr<HostRole> MakeHostRole(const Options& options);

} // namespace QZGames
