#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace Engine
{

class Attributes;
class Object;

/// Behaviour on an object, which owns it. An exception that leaves a hook is logged and ends only that hook.
class Component : public Owner
{
public:
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    Object& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree.
    bool IsRunning() const { return _running; }

    /// Removes this component from its object at the end of the frame.
    void Destroy();

    /// Reads its element of a template, before any creation hook of the copy has run. An attribute that is not read
    /// here is a fault of the template.
    virtual void Configure(const Attributes& /*attributes*/) {}

protected:
    /// At once when added or copied, even on an inactive object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when first running: before its first update and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Everything that is destroyed together can still be used here.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// A text from the host for a method of this object. Answers whether the method is this component's.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

    /// The object's rectangle has another size.
    virtual void OnResized() {}
    /// A child came, went, moved in the order, was resized, or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// Asks for `OnLayout` before any rectangle or position is next read, and for `OnLayoutComplete` this frame.
    void RequestLayout();
    /// Deeper objects are laid out first.
    virtual void OnLayout() {}
    virtual void OnLayoutComplete() {}

private:
    friend class Object;
    friend class TemplateBuilder;
    friend class World;

    void Create();
    /// Runs the enable or disable hook if the state calls for it.
    void UpdateRunning();

    Object* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _needsLayout = false;
    bool _awaitsLayoutNotice = false;
};

} // namespace Engine
