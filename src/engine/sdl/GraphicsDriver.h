#pragma once

namespace Engine
{

/// Keeps the graphics driver that is loaded now in the process for good. Mesa loses some memory each time that it is
/// unloaded, and is slow to load again.
void KeepGraphicsDriverLoaded();

} // namespace Engine
