#pragma once

#include "frame/ui/UIView.h"

namespace QZFrame
{

/// The spinner that covers the screen while the client reconnects.
class QZTcpRelinkLoading : public UIView
{
public:
    /// Made on the top layer at first use.
    static QZTcpRelinkLoading& Instance();

    void Show();
    void Close();

protected:
    void OnUpdate() override;

private:
    static inline Engine::Ref<QZTcpRelinkLoading> _instance;
};

} // namespace QZFrame
