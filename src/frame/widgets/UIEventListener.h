#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Relays the pointer events of its object to callbacks.
class UIEventListener : public Engine::Component, public Engine::PointerHandler
{
public:
    /// Adds one when the object has none.
    static UIEventListener& Get(Engine::Object& go);

    /// While locked, clicks and presses are ignored and the object's image is grey.
    void SetClickLock(bool lock);
    bool GetIsClickLock() const { return isLockClick; }
    /// Whether a click first makes the object dip.
    void SetdoAni(bool ani) { isShowAni = ani; }

    Engine::Callback<Engine::Object&> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrop;

    void Configure(const Engine::Attributes& attributes) override;
    void OnClick(const Engine::PointerEvent& event) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& /*event*/) override { Relay(onEnter); }
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { Relay(onExit); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Relay(onUp); }
    void OnSelect() override { Relay(onSelect); }
    void OnUpdateSelected() override { Relay(onUpdateSelect); }
    void OnDrop(const Engine::PointerEvent& /*event*/) override { Relay(onDrop); }

protected:
    void OnDestroy() override;

private:
    void Relay(const Engine::Callback<Engine::Object&>& callback) const;

    bool isLockClick = false;
    bool isShowAni = false;
};
