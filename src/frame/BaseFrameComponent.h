#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace QZFrame
{

using QZFrameComponent = Engine::Component;

/// The base of the managers, which all sit on the frame entry's object.
class BaseFrameComponent : public QZFrameComponent
{
public:
    /// Destroys the object, and so every manager on it.
    void Shutdown();

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    void OnLowMemory();
};

/// A manager that can also be reached as `T::Instance()`.
template <class T>
class FrameManager : public BaseFrameComponent
{
public:
    /// Empty once the manager is gone.
    static Engine::Ref<T> Instance() { return _instance; }

protected:
    void OnCreate() override
    {
        BaseFrameComponent::OnCreate();
        _instance = static_cast<T*>(this);
    }

private:
    static inline Engine::Ref<T> _instance;
};

} // namespace QZFrame
