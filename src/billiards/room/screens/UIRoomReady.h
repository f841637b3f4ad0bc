#pragma once

#include "frame/ui/UIBase.h"
#include "room/HostReport.h"

namespace Billiards
{

class RoomSeatItem;

/// The screen between matches: the two seats, the rules, and room for the host's chat list.
class UIRoomReady : public QZFrame::UIBase
{
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitSeatView();
    void InitEvent();
    void RefreshIPXFix();
    void OnRoomInfoRefresh();
    void SyncSpeakerListHandler(const std::vector<int32_t>& speakerList);
    Engine::Task<> SendPosListToFlutter();
    QZFrame::Corners getMsgCorners() const;

    /// By seat.
    std::vector<Engine::Ref<RoomSeatItem>> seatList;
};

} // namespace Billiards
