#include "qzgames/HostRole.h"

#include "qzgames/Module.h"
#include "qzgames/Options.h"
#include "qzgames/standin/GameRole.h"

namespace QZGames
{
namespace
{

/// Opens one scene, with the named game's art, and leaves it to itself.
class SceneViewer final : public HostRole
{
public:
    explicit SceneViewer(const Options& options)
        : _request{{"do", "scene"}, {"name", options.scene}, {"group", options.game}, {"lang", options.language}}
    {
    }

    void Start(Module& module) override { module.Inspect(_request); }

private:
    nlohmann::json _request;
};

} // namespace

std::unique_ptr<HostRole> MakeHostRole(const Options& options)
{
    // Under the simulator a scene can start a game, which needs the server.
    if (!options.scene.empty() && options.host != "simulator")
        return std::make_unique<SceneViewer>(options);
    return std::make_unique<GameRole>(options);
}

} // namespace QZGames
