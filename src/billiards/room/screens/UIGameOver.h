#pragma once

#include "frame/ui/UIBase.h"

namespace Billiards
{

/// The ranked list at the end of a match. It leads back to the ready screen after a while, or at a tap beside it.
class UIGameOver : public QZFrame::UIBase
{
public:
    static constexpr const char* TimerKey = "UIGameOver";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// Seconds.
    static constexpr float _countDownTime = 5;

    void refresh();
    void Again();
    void btnMaskClick() { Again(); }
};

} // namespace Billiards
