#pragma once

#include "frame/entry/EntryBase.h"

namespace Ludo
{

/// Ludo's share of the start-up chain: its controllers, its session, and the way into the room.
class Entry : public QZFrame::EntryBase
{
protected:
    void OnInit() override;
    void ReqEntry() override;
    void OnTcpConnected() override;
    void OnRelinkConnect() override;
    void OnDispose() override;
    void OnShow() override {}
    void OnHide() override;
    void OnFlutterUserInfoHandler(const Flutter::FlutterUserInfo& info) override;

private:
    static void InitControl();
    static void OffControl();

    /// `info` is null without a host, and the session then keeps its values.
    void OnFlutterBaseInfoHandler(const Flutter::FlutterBaseInfo* info);
};

} // namespace Ludo
