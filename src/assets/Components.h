#pragma once

namespace QZFrame::AssetBundlesTool
{

/// Makes this layer's components known to templates, and gives its statics the values with which a run begins.
void RegisterComponents();

} // namespace QZFrame::AssetBundlesTool
