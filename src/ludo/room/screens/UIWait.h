#pragma once

#include "frame/ui/UIBase.h"
#include "room/HostReport.h"

namespace Ludo
{

class RoomSeatItem;

/// The room between matches: the seats, the rules, and space for the host's chat list.
class UIWait : public QZFrame::UIBase
{
public:
    QZFrame::Corners getMsgCorners() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitRoot();
    void InitSeatView();
    void InitEvent();
    void RefreshIPXFix();

    void OnRoomInfoRefresh();
    void SyncSpeakerListHandler(const std::vector<int32_t>& speakerList);
    Engine::Task<> SendPosListToFlutter();

    Engine::Ref<Engine::Object> _seatLayout;
    Engine::Ref<Engine::Object> _chatPos;
    Engine::Ref<Engine::Object> _ruleTransform;
    /// In seat order.
    std::vector<Engine::Ref<RoomSeatItem>> _seats;
};

} // namespace Ludo
