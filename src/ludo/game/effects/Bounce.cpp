/*
 * Builds a looping tween that lifts an object and lowers it again, 0.4 seconds each way.
 */
#include "ludo/game/effects/Bounce.h"

#include "engine/scene/Object.h"

namespace Ludo
{

Engine::Sequence Bounce(Engine::Object& object, Engine::Vec2 rest, float height)
{
    constexpr float Seconds = 0.4f;
    Engine::Sequence bounce(object);
    // The zero-length move also sets x, which the later steps leave alone.
    bounce.Append(Engine::Tween::MoveLocal(object, rest, 0))
        .Append(Engine::Tween::MoveLocalY(object, rest.y + height, Seconds).Eased(Engine::Ease::Linear))
        .Append(Engine::Tween::MoveLocalY(object, rest.y, Seconds).Eased(Engine::Ease::Linear))
        .Loop();
    return bounce;
}

} // namespace Ludo
