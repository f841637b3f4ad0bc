#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIBase.h"

namespace Billiards
{

/// The lobby: create a room, or join one by its number. A field that is emptied keeps its last value.
class UICreatOrJoinRoom : public QZFrame::UIBase
{
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Task<> OnBtnCreatRoomClicked();
    Engine::Task<> OnBtnJoinRoomClicked();
    void OnInputRoomNameValueChanged(const std::string& text);
    void OnInputRoomPasswordValueChanged(const std::string& text);
    void OnInputJoinRoomIdValueChanged(const std::string& text);
    void OnInputJoinRoomPasswordValueChanged(const std::string& text);

    std::string _roomName;
    std::string _roomPassword;
    int32_t _joinRoomId = 0;
    /// The request to enter a room has no place for it.
    std::string _joinRoomPassword;
};

} // namespace Billiards
