#pragma once

#include "frame/instance/BaseController.h"

namespace Billiards
{

/// Opens and closes the lobby of a run without a host.
class CreateOrJoinRoomController : public QZFrame::BaseController<CreateOrJoinRoomController>
{
public:
    void Init() override {}
    void Shutdown() override { ClearInstance(); }

    void OpenUI();
    void CloseUI();
};

} // namespace Billiards
