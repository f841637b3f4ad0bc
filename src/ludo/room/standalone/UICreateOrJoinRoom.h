#pragma once

#include "frame/ui/UIBase.h"

namespace Ludo
{

/// Without a host, the user chooses the room by its number. The panel stays open beneath the room.
class UICreateOrJoinRoom : public QZFrame::UIBase
{
public:
    /// Binds the controls; doing so again is harmless.
    void Init();
    void Refresh() {}

    /// The panel that was created last.
    static inline Engine::Ref<UICreateOrJoinRoom> Instance;

protected:
    void OnCreate() override;

private:
    /// A text that is no room number, an empty one included, keeps the last one.
    void OnInputJoinRoomIdValueChanged(const std::string& value);
    /// With no number typed, it is the room that the login drew.
    void OnBtnJoinRoomClicked();

    uint32_t _joinRoomId = 0;
};

} // namespace Ludo
