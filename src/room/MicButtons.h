#pragma once

namespace Engine
{
class Object;
}

namespace QZFrame
{

enum class MicState
{
    /// A user without a seat has no microphone.
    None,
    Forbidden,
    Closed,
    Open,
};

constexpr MicState MicStateOf(int seatPos, bool isForbidden, int micStatus)
{
    if (seatPos < 0)
        return MicState::None;
    return isForbidden ? MicState::Forbidden : micStatus == 1 ? MicState::Open : MicState::Closed;
}

/// Shows at most one of a room's two microphone buttons. A forbidden user sees the closed one and cannot press it.
void ShowMicButtons(MicState state, Engine::Object& whileOpen, Engine::Object& whileClosed);

} // namespace QZFrame
