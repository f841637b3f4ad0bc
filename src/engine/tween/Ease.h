#pragma once

namespace Engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// Maps 0 to 0 and 1 to 1; the "Back" eases overshoot in between.
float Apply(Ease ease, float t);

} // namespace Engine
