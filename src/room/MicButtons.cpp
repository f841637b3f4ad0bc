/*
 * Maps a microphone state onto two buttons. None hides both, and pressing is set anew on each
 * call, so Closed after Forbidden can be pressed again.
 */
#include "room/MicButtons.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace QZFrame
{

void ShowMicButtons(MicState state, Engine::Object& whileOpen, Engine::Object& whileClosed)
{
    whileOpen.SetActive(state == MicState::Open);
    whileClosed.SetActive(state == MicState::Closed || state == MicState::Forbidden);
    whileClosed.Require<Engine::Button>().SetInteractable(state != MicState::Forbidden);
}

} // namespace QZFrame
