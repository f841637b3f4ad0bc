#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/task/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Object;
class Template;

enum class SceneMode
{
    /// The old scene is wholly destroyed first, except the objects marked to survive.
    Single,
    Additive
};

struct SceneInfo
{
    std::string name;
    /// The place among the built-in scenes, or -1.
    int buildIndex = -1;
};

/// Loads scenes, always at the end of a frame and never in the middle of a handler. Reached with `Use<Scenes>()`.
class Scenes
{
public:
    /// Makes "Scenes/<name>" of a content group known under the next build index. That group is mounted while the
    /// scene is loaded.
    void Register(std::string name, std::string contentGroup);

    /// The task tells whether it loaded. An unknown scene is logged and leaves the current one alone.
    Task<bool> Load(std::string_view name);
    Task<bool> Load(int buildIndex);
    /// A scene from elsewhere, such as a bundle.
    Task<bool> Load(std::string name, std::shared_ptr<const Template> scene, SceneMode mode);
    /// Destroys the objects that an additive scene brought.
    void Unload(std::string_view name);

    const SceneInfo& Current() const { return _current; }

    Signal<const SceneInfo&> Loaded;

    /// For the runtime.
    void RunPendingLoads();

private:
    struct BuiltIn
    {
        std::string name;
        std::string contentGroup;
    };
    struct Request
    {
        SceneInfo info;
        std::shared_ptr<const Template> scene;
        SceneMode mode = SceneMode::Single;
        Promise<bool> done;
    };
    struct AddedRoot
    {
        std::string scene;
        Ref<Object> object;
    };

    void Run(const Request& request);

    std::vector<BuiltIn> _builtIn;
    std::vector<Request> _pending;
    std::vector<AddedRoot> _added;
    SceneInfo _current;
};

} // namespace Engine
