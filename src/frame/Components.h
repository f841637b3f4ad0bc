#pragma once

namespace QZFrame
{

/// Called as a run begins: lets templates name the frame's widgets, and gives its settings their initial values.
void RegisterComponents();

} // namespace QZFrame
