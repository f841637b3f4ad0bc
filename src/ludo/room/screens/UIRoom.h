#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"

namespace Ludo
{

/// The frame of the room: its bottom bar, and beneath it the waiting screen or the match, whichever is due.
class UIRoom : public QZFrame::UIBase
{
public:
    /// Offered for a quit button and an operator's button; the bar has neither.
    static void QuitClickHandler();
    static void EndGameClickHandler();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitRoot();
    void InitEvent();
    void RefreshIPXFix();

    void OnRoomStateRefresh();
    void OnRoomInfoRefresh();
    void RefreshButtonView();

    static void StartClickHandler();
    static void JoinClickHandler();
    static void MicClickHandler();
    static void UnMicClickHandler();
    Engine::Task<> ShopClickHandler();

    Engine::Ref<Engine::Object> _bottomTransform;
    Engine::Ref<Engine::Object> _startBtn;
    Engine::Ref<Engine::Object> _joinBtn;
    Engine::Ref<Engine::Object> _micBtn;   ///< Shown while the microphone is open.
    Engine::Ref<Engine::Object> _unMicBtn; ///< Shown while it is closed.
};

} // namespace Ludo
