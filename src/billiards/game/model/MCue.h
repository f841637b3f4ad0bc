#pragma once

#include <optional>

namespace Pb::Billiards
{
class Cue;
}

namespace Billiards
{
struct MCue
{
    float Angle = 0; ///< Degrees; the cue ball goes along (sin, -cos).
    float Power = 0; ///< From 0 to 1.

    /// Null, for an absent cue, is logged.
    static std::optional<MCue> FromPB(const Pb::Billiards::Cue* cue);
    static Pb::Billiards::Cue ConvertToPB(const MCue& cue);
};
} // namespace Billiards
