#pragma once

namespace QZFrame
{

enum class ResLoadType
{
    /// Art that is built into the app.
    Resource,
    /// Art from downloaded bundles.
    AssetBundle
};

} // namespace QZFrame
