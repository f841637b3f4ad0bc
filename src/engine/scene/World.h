#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <utility>

namespace Engine
{

/// Owns the root objects and runs the hooks of all components. Reached with `Use<World>()`.
class World
{
public:
    /// A range of `Object&`, in drawing order.
    auto Roots() const { return std::views::transform(_roots, Object::Dereference()); }

    /// The object at a path from a root, or else the first anywhere of that name; active or not.
    Object* Find(std::string_view pathOrName) const;
    /// The first `T` in the tree.
    template <class T>
    T* FindComponent() const
    {
        for (const auto& root : _roots)
            if (T* component = root->GetBelow<T>())
                return component;
        return nullptr;
    }

    /// Lays out whatever has asked for it. Reading a rectangle or a position does this by itself.
    void ResolveLayout()
    {
        if (!_layoutQueue.empty() && !_layoutHeld)
            RunLayout();
    }

    /// Hands a text to a method of the named object; logs an error when nothing takes it.
    void Deliver(std::string_view objectName, std::string_view method, const std::string& text);

    // The phases of a frame, for the runtime.

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void CompleteLayout();
    void RunDestruction();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    /// From the quit notice on: what stops now is being shut down, not lost.
    bool HasQuit() const { return _hasQuit; }
    /// Destroys the roots now, with all that their hooks destroy in turn.
    void DestroyScene();
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;
    friend class TemplateBuilder;

    /// An object, or one component of it.
    struct Doomed
    {
        Ref<Object> object;
        Ref<Component> component;
    };

    void Enlist(Component& component);
    void Doom(Object& object) { _doomed.push_back({object, nullptr}); }
    void Doom(Component& component) { _doomed.push_back({nullptr, component}); }
    void QueueLayout(Component& component) { _layoutQueue.emplace_back(component); }
    void RunLayout();
    void RunDestroyHooks(const Doomed& doomed);
    static void Free(const Doomed& doomed);

    template <class Hook>
    void ForEachRunning(Hook hook);
    template <class Hook>
    void ForEachStarted(Hook hook);

    std::vector<std::unique_ptr<Object>> _roots;
    /// In order of addition.
    std::vector<Component*> _components;
    std::vector<Component*> _unstarted;
    std::vector<Doomed> _doomed;
    std::vector<Ref<Component>> _layoutQueue;
    std::vector<Ref<Component>> _laidOut;
    /// While layout runs, and while a template is being copied.
    bool _layoutHeld = false;
    bool _hasQuit = false;
};

} // namespace Engine
