#pragma once

#include "frame/entry/EntryBase.h"

namespace Billiards
{

/// The way into Billiards: it fills in the frame's start-up chain.
class Entry : public QZFrame::EntryBase
{
protected:
    void OnInit() override;
    void ReqEntry() override;
    void OnTcpConnected() override;
    void OnRelinkConnect() override;
    void OnDispose() override;
    void OnShow() override;
    void OnHide() override;
    void OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo& userInfo) override;
    bool NeedsServer() const override;

private:
    static void InitControl();
    static void OffControl();
    static void OnInitComplete();
    void OnFlutterBaseInfoHandler(const Flutter::FlutterBaseInfo* baseInfo);
};

namespace AuthController
{
/// Authenticates on the game server, and goes on to the room or the lobby.
Engine::Task<> ProcessAuth(bool isRelink);
} // namespace AuthController

} // namespace Billiards
