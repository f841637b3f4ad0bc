#pragma once

/// The speed below which bodies do not bounce.
namespace QZFrame::ProjectSettings
{

/// Low enough for slow billiard balls.
void Init();
void Reset();

} // namespace QZFrame::ProjectSettings
