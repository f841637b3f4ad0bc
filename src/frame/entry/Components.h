#pragma once

namespace QZFrame
{

/// Lets scenes name the frame entry.
void RegisterEntryComponents();

} // namespace QZFrame
