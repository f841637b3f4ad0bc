/*
 * Runs the hooks of all components, in the phases that the runtime calls. `Enlist` puts a
 * component on two lists: one that the update and notice passes walk, and one that `RunStarts`
 * empties as components start. Layout and destruction work through queues instead, because their
 * hooks may ask for more of the same. The component lists hold plain pointers, so `RunDestruction`
 * must strike an entry before its component is freed.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Layouts that keep resizing each other are left as they stand after this many rounds.
constexpr int MostLayoutRounds = 16;

// Goes depth first: the object itself, then each child with all that lies below it, so a deep
// match under the first child beats the second child.
Object* FindByName(Object& object, std::string_view name)
{
    if (object.Name() == name)
        return &object;
    for (Object& child : object.Children())
        if (Object* found = FindByName(child, name))
            return found;
    return nullptr;
}

// A root counts as 1 and an expired reference as 0.
int DepthInTree(const Ref<Component>& component)
{
    int depth = 0;
    for (const Object* object = component ? &component->GetObject() : nullptr; object; object = object->Parent())
        ++depth;
    return depth;
}

} // namespace

Object* World::Find(std::string_view pathOrName) const
{
    const size_t slash = pathOrName.find('/');
    // For "Menu/Head/Icon" the root "Menu" is asked for "Head/Icon". The first root of that name
    // decides, even when the rest of the path is not found below it. Without a slash, `substr`
    // yields the whole text and the root itself is the answer.
    for (const auto& root : _roots)
        if (root->Name() == pathOrName.substr(0, slash))
            return slash == pathOrName.npos ? root.get() : root->Find(pathOrName.substr(slash + 1));
    for (const auto& root : _roots)
        if (Object* found = FindByName(*root, pathOrName))
            return found;
    return nullptr;
}

void World::Deliver(std::string_view objectName, std::string_view method, const std::string& text)
{
    const Object* object = Find(objectName);
    // Offers the text to the components in order until one accepts it. The walk is by index
    // because a handler may add components to this very object.
    for (size_t i = 0; object && i < object->_components.size(); ++i)
        if (object->_components[i]->OnMessage(method, text))
            return;
    Log::Error("Nothing receives " + std::string(objectName) + "." + std::string(method));
}

void World::Enlist(Component& component)
{
    _components.push_back(&component);
    _unstarted.push_back(&component);
}

void World::RunStarts()
{
    // A start may activate a component that was passed over, so go round until none is left.
    for (bool again = true; again;)
    {
        again = false;
        // By index, since a start may enlist further components and so make the vector reallocate;
        // those are reached in the same pass.
        for (size_t i = 0; i < _unstarted.size(); ++i)
        {
            Component* component = _unstarted[i];
            // A component that is not running is left unmarked and stays on the list until it
            // runs. The others are marked before the hook, so a start that throws is not tried
            // again.
            if (!component->_running || std::exchange(component->_started, true))
                continue;
            Guard([component] { component->OnStart(); });
            again = true;
        }
        std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
    }
}

template <class Hook>
void World::ForEachRunning(Hook hook)
{
    // The count is fixed beforehand, so components added by a hook wait for the next pass, while
    // the index survives a reallocation. `_running` is read at each turn, so one that an earlier
    // hook has stopped is skipped.
    for (size_t i = 0, count = _components.size(); i < count; ++i)
        if (Component* component = _components[i]; component->_running)
            Guard([&] { hook(*component); });
}

// The updates go through here, so a component activated in mid-frame gets none before its start.
// Pause, focus and quit notices use `ForEachRunning` and reach unstarted components too.
template <class Hook>
void World::ForEachStarted(Hook hook)
{
    ForEachRunning([&](Component& component) {
        if (component._started)
            hook(component);
    });
}

void World::RunFixedUpdates()
{
    ForEachStarted([](Component& component) { component.OnFixedUpdate(); });
}

void World::RunUpdates()
{
    ForEachStarted([](Component& component) { component.OnUpdate(); });
}

void World::RunLateUpdates()
{
    ForEachStarted([](Component& component) { component.OnLateUpdate(); });
}

void World::NotifyPause(bool paused)
{
    ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused)
{
    ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit()
{
    // Set before the hooks, so that they already see `HasQuit()` as true.
    _hasQuit = true;
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void World::RunLayout()
{
    // While this is set, `ResolveLayout` does nothing, so a layout hook that reads a rectangle
    // does not enter this loop again.
    _layoutHeld = true;
    for (int round = 0; !_layoutQueue.empty(); ++round)
    {
        auto batch = std::exchange(_layoutQueue, {});
        // Deepest first, so that a child is laid out before the objects above it in the same
        // round.
        std::ranges::sort(batch, std::greater(), DepthInTree);
        for (const Ref<Component>& component : batch)
        {
            if (!component)
                continue;
            // Cleared before the hook, so that a request the hook makes for its own component is
            // not wiped out afterwards.
            component->_needsLayout = false;
            // Rounds 0 to 15 run the hook; from the 16th on, the queue is merely emptied, which
            // ends the loop.
            if (round < MostLayoutRounds)
                Guard([&] { component->OnLayout(); });
            // The flag puts a component on the notice list once, however many rounds lay it out.
            if (!std::exchange(component->_awaitsLayoutNotice, true))
                _laidOut.push_back(component);
        }
    }
    _layoutHeld = false;
}

void World::CompleteLayout()
{
    ResolveLayout();
    for (const Ref<Component>& component : std::exchange(_laidOut, {}))
    {
        if (!component)
            continue;
        // Cleared first, so that a layout caused by the hook earns a new notice at the next call.
        component->_awaitsLayoutNotice = false;
        Guard([&] { component->OnLayoutComplete(); });
    }
}

// Hooks may lengthen `_doomed` while it is walked, so each entry is passed on as a copy; a
// reference into the vector could dangle.
void World::RunDestruction()
{
    if (_doomed.empty())
        return;

    // All hooks first, those of further requests included, so that no hook meets a freed neighbour.
    for (size_t i = 0; i < _doomed.size(); ++i)
        RunDestroyHooks(Doomed(_doomed[i]));
    // Once more for whatever a hook has put on an object that was already done.
    for (size_t i = 0; i < _doomed.size(); ++i)
        RunDestroyHooks(Doomed(_doomed[i]));

    const auto isDestroyed = [](const Component* component) {
        return component->_destroyed || component->GetObject().IsDoomed();
    };
    std::erase_if(_components, isDestroyed);
    std::erase_if(_unstarted, isDestroyed);
    for (const Doomed& doomed : std::exchange(_doomed, {}))
        Free(doomed);
}

void World::RunDestroyHooks(const Doomed& doomed)
{
    std::vector<Component*> components;
    if (doomed.object)
        doomed.object->CollectComponents(components);
    else if (doomed.component)
        components.push_back(doomed.component.Get());

    // Marks the components and drops those already marked, so a second pass, or an object doomed
    // along with its parent, does not repeat `OnDestroy`.
    std::erase_if(components, [](Component* component) { return std::exchange(component->_destroyed, true); });
    // All of them are updated before the first `OnDestroy`.
    for (Component* component : components)
        component->UpdateRunning();
    for (Component* component : components)
    {
        // What an earlier hook has moved out of the doomed tree, as into a pool, lives on.
        component->_destroyed = !doomed.object || component->GetObject().IsDoomed();
        if (component->_destroyed)
            Guard([component] { component->OnDestroy(); });
        else
            component->UpdateRunning();
    }
}

void World::Free(const Doomed& doomed)
{
    if (doomed.object)
    {
        // `Detach` hands back the owning pointer, and discarding it frees the object with
        // everything below it. If an ancestor was freed earlier in the list, the reference is
        // empty and nothing happens.
        doomed.object->Detach();
    }
    else if (Component* component = doomed.component.Get())
    {
        auto& held = component->GetObject()._components;
        const auto place = std::ranges::find(held, component, &std::unique_ptr<Component>::get);
        // Moved out before the erase, so that the component is destroyed when this block ends,
        // after it has left its object's list.
        const std::unique_ptr<Component> last = std::move(*place);
        held.erase(place);
        last->Expire();
    }
}

void World::DestroyScene()
{
    // A hook may create a root, which belongs to the old scene as well.
    do
    {
        RunDestruction();
        for (const auto& root : _roots)
            if (!root->_survives)
                root->Destroy();
    } while (!_doomed.empty());
}

// The first `DestroyScene` spares the survivors; each further round strips their mark and destroys
// them, until hooks leave no root behind.
void World::DestroyEverything()
{
    // The scene goes first: its hooks may rely on the survivors.
    for (DestroyScene(); !_roots.empty(); DestroyScene())
        for (const auto& root : _roots)
            root->_survives = false;
}

} // namespace Engine
