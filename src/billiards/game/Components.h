#pragma once

namespace Billiards
{
/// Makes the match's components known to templates and scenes.
void RegisterGameComponents();
} // namespace Billiards
