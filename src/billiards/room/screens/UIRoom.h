#pragma once

#include "frame/ui/UIBase.h"
#include "room/HostReport.h"

namespace Billiards
{

/// The room's buttons and chat areas, over the ready screen or the match. The panels that they open are the host's.
class UIRoom : public QZFrame::UIBase
{
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { RemoveEvent(); }

private:
    Engine::Object& Bar(std::string_view path) const { return At("Widget/BottomPanel").At(path); }
    void AddEvent();
    void RemoveEvent();
    void RefreshIPXFix();

    void OnRoomInfoRefresh();
    void OnChatChange();
    void refreshBtn();
    void refreshChatMsgEnable();
    void refreshChatMsgIcon();
    Engine::Task<> RefreshChatPosLayout();
    Engine::Task<> SendPosListToFlutter();
    QZFrame::Corners GetMsgCorners() const;

    void OnClickBtnShowChat();
    void OnClickBtnEmoji();
    void OnClickBtnGift();
    void OnMuteClick();
    void OnUnmuteClick();
    Engine::Task<> OnStartClick();
    void OnJoinClick();
    void OnChatMsgClick();
    void OnBtnCloseChatMsg();
};

} // namespace Billiards
