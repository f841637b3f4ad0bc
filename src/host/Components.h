#pragma once

namespace Flutter
{

/// Makes this layer's components known to templates.
void RegisterComponents();

} // namespace Flutter
