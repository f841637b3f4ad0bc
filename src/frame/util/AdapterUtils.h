#pragma once

namespace QZFrame::AdapterUtils
{

inline constexpr float design_width = 750;
inline constexpr float design_height = 1334;
/// Extra insets for notched phones, in design pixels.
inline constexpr float IphoneXFixTopOffset = 15;
inline constexpr float IphoneXFixBottomOffset = 34;

/// The design's aspect ratio over the screen's: above 1 on a taller screen.
float GetCanvasRadio();

// The phones that need these corrections do not run this platform.
inline constexpr float Iphone678PScale = 1;
inline bool IsIphoneX()
{
    return false;
}
inline bool IsIphone678P()
{
    return false;
}
inline void RefreshCanvasScale() {}

} // namespace QZFrame::AdapterUtils
