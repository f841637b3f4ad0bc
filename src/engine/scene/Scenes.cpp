/*
 * Queues scene loads and carries them out when the runtime calls `RunPendingLoads` near the end of
 * a frame. Each accepted request holds a promise, whose task the caller gets at once and which
 * resolves after the load has been tried. A single load replaces the scene, while an additive one
 * records its roots so that `Unload` can find them by scene name.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine
{
namespace
{

// Takes the text by value, so that the coroutine owns it and does not refer to the caller's
// temporary.
Task<bool> Refuse(std::string scene)
{
    Log::Error("There is no scene " + scene);
    co_return false;
}

} // namespace

void Scenes::Register(std::string name, std::string contentGroup)
{
    _builtIn.push_back({std::move(name), std::move(contentGroup)});
}

Task<bool> Scenes::Load(std::string_view name)
{
    const auto found = std::ranges::find(_builtIn, name, &BuiltIn::name);
    if (found == _builtIn.end())
        return Refuse("\"" + std::string(name) + "\"");
    return Load(static_cast<int>(found - _builtIn.begin()));
}

Task<bool> Scenes::Load(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= std::ssize(_builtIn))
        return Refuse(std::to_string(buildIndex));
    return _pending.emplace_back(Request{{_builtIn[buildIndex].name, buildIndex}}).done.GetTask();
}

Task<bool> Scenes::Load(std::string name, std::shared_ptr<const Template> scene, SceneMode mode)
{
    if (!scene)
        return Refuse("\"" + name + "\"");
    return _pending.emplace_back(Request{{std::move(name)}, std::move(scene), mode}).done.GetTask();
}

void Scenes::Unload(std::string_view name)
{
    // A root that has already gone leaves an empty `Ref`, whose entry is dropped all the same.
    std::erase_if(_added, [name](const AddedRoot& root) {
        if (root.scene == name && root.object)
            root.object->Destroy();
        return root.scene == name;
    });
}

void Scenes::RunPendingLoads()
{
    // The list is taken out first, so a load requested by a hook or a `Loaded` handler waits for
    // the next call.
    for (const Request& request : std::exchange(_pending, {}))
    {
        const bool loaded = Guard([&] { Run(request); });
        if (loaded)
            Guard([&] { Loaded.Emit(request.info); });
        // Resolved after a failure too, with false, so that nobody waits for ever.
        request.done.Resolve(loaded);
    }
}

void Scenes::Run(const Request& request)
{
    if (request.mode == SceneMode::Additive)
    {
        for (Object* root : request.scene->InstantiateScene())
            _added.push_back({request.info.name, root});
        return;
    }

    // The old scene goes before the new one is made, so the two never overlap and `_added` keeps
    // no roots of the old one.
    Use<World>().DestroyScene();
    Tasks::Sweep();
    _added.clear();
    _current = request.info;

    std::shared_ptr<const Template> scene = request.scene;
    if (!scene)
    {
        // The index is valid here: a request without a template comes from `Load(int)`, which
        // checked it, and `_builtIn` only grows.
        Use<Content>().SelectGroup(_builtIn[request.info.buildIndex].contentGroup);
        scene = Use<Content>().Load<Template>("Scenes/" + request.info.name);
        if (!scene)
            throw std::runtime_error("The file of the scene \"" + request.info.name + "\" is missing");
    }
    scene->InstantiateScene();
}

} // namespace Engine
