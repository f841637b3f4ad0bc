#pragma once

#include "frame/instance/BaseController.h"

namespace Billiards
{

class RoomReadyController : public QZFrame::BaseController<RoomReadyController>
{
public:
    void Init() override {}
    void Shutdown() override {}

    /// Opens the ready screen, with the overlay in ready mode; never over a running match.
    void OpenUI();
    void CloseUI();
};

} // namespace Billiards
