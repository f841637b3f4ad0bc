/*
 * Detects balls that touch a pocket, marks them as pocketed, and announces it by event and sound.
 */
#include "billiards/game/table/Hole.h"

#include "billiards/game/BilliardsEvents.h"
#include "billiards/game/table/Ball.h"
#include "billiards/room/CAudio.h"
#include "engine/scene/Object.h"
#include "frame/QZEntry.h"
#include "frame/audio/AudioMgr.h"
#include "frame/event/EventMgr.h"

namespace Billiards
{
using QZFrame::QZEntry;

void Hole::OnContactStart(Engine::Collider& other)
{
    Ball* ball = other.GetObject().Get<Ball>();
    // Skips contacts without a ball, and a ball already in a hole, which would otherwise be
    // reported twice.
    if (!ball || ball->GetBallState() == EnumBallState::Idle || ball->IsInHole())
        return;
    ball->InHole(HoleNum);
    QZEntry::Event->Emit(EnumEventUI::InHole, this);
    QZEntry::Audio->PlaySound(CAudio::Pocket, false, 1);
}

void HoleComponent::Init()
{
    int holeNum = 0;
    // Numbers follow the order of the children, so reordering the pockets in the scene changes
    // them.
    for (Engine::Object& pocket : GetObject().Children())
        pocket.GetOrAdd<Hole>().HoleNum = ++holeNum;
    InitComplete();
}
} // namespace Billiards
