#pragma once

#include "frame/ui/UIBase.h"

namespace Billiards
{

struct MGameResult;

/// A win or lose panel for two players. Matches end in `UIGameOver`; nothing in the game opens this one.
class UIResult : public QZFrame::UIBase
{
protected:
    void OnCreate() override;

private:
    void ShowPlayer(const std::string& side, const MGameResult& result);
    void Again();
};

} // namespace Billiards
