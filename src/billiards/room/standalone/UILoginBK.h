#pragma once

#include "room/standalone/QuickLogin.h"

namespace Billiards
{

using QZFrame::UILoginItem;

/// Nothing in the game opens it.
class UILoginBK : public QZFrame::QuickLoginList
{
public:
    void OnLoginAnswered(const PbBase::RespLogin& login) override;
};

} // namespace Billiards
