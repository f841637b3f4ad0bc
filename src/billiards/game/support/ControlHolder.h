#pragma once

#include "billiards/game/support/BaseGameComponent.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Billiards
{
/// What the table scene and the HUD share: they put game components on their children and keep them in order.
class ControlHolder
{
public:
    /// Null when no `T` was registered.
    template <class T>
    T* GetControl() const
    {
        for (const auto& control : _controls)
            if (T* match = dynamic_cast<T*>(control.Get()))
                return match;
        return nullptr;
    }

    void InitControl();
    void ResetControl();

protected:
    ~ControlHolder() = default;

    /// Adds a new `T` to the child at `path`, and has the controller count it.
    template <class T>
    T& FindControl(Engine::Object& root, std::string_view path)
    {
        T& control = root.At(path).Add<T>();
        Register(control);
        return control;
    }

private:
    void Register(BaseGameComponent& control);

    std::vector<Engine::Ref<BaseGameComponent>> _controls;
};
} // namespace Billiards
