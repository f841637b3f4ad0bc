#pragma once

#include "engine/ui/Button.h"

namespace Engine
{

/// A button that each click switches on or off.
class Toggle : public Button
{
public:
    /// Also when it is set by code.
    Signal<bool> Changed;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void Configure(const Attributes& attributes) override;
    void OnClick(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    void ShowState();

    bool _isOn = false;
    /// One of a row of tabs: it switches its siblings off, and a click cannot switch it off.
    bool _isExclusive = false;
    std::string _checkPath = "Checkmark";
};

} // namespace Engine
