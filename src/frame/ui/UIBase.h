#pragma once

#include "frame/ui/UIView.h"

namespace QZFrame
{

/// In drawing order.
enum class UILayerType
{
    Bottom,
    Center,
    Top,
    Alert,
    Tip
};

/// The base of every panel. Its template is named "P_" plus the name of its class.
class UIBase : public UIView
{
public:
    /// For the UI manager; others close a panel with `UIMgr::CloseUI`.
    void Close() { GetObject().Destroy(); }

    /// Both are those of the first opening.
    UILayerType layer = UILayerType::Bottom;
    bool autoClose = false;
};

} // namespace QZFrame
