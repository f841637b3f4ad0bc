/*
 * Converts the cue's angle and power to and from fixed-point integers; a null cue yields an empty
 * optional, which callers must check before they use the value.
 */
#include "billiards/game/model/MCue.h"

#include "billiards/game/model/FixedPoint.h"
#include "engine/core/Log.h"
#include "protocol/billiards/billiardsStructs.pb.h"

namespace Billiards
{
std::optional<MCue> MCue::FromPB(const Pb::Billiards::Cue* cue)
{
    if (!cue)
    {
        Engine::Log::Error("cue is null");
        return std::nullopt;
    }
    return MCue{.Angle = FixedPoint::FromWire(cue->angle()), .Power = FixedPoint::FromWire(cue->power())};
}

Pb::Billiards::Cue MCue::ConvertToPB(const MCue& cue)
{
    Pb::Billiards::Cue wire;
    wire.set_angle(FixedPoint::ToWire(cue.Angle));
    wire.set_power(FixedPoint::ToWire(cue.Power));
    return wire;
}
} // namespace Billiards
