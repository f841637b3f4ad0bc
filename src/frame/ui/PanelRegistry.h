#pragma once

#include "frame/ui/UIMgr.h"

namespace QZFrame
{

/// The panels that a tool can open by name, which is how those without a caller are seen and tested. Reached with
/// `Use<PanelRegistry>()`.
class PanelRegistry
{
public:
    /// Under its full class name, such as "Ludo::UIRank".
    template <std::derived_from<UIBase> T>
    void Add()
    {
        _openers[Engine::TypeName(typeid(T))] = []() -> UIBase* {
            const auto manager = UIMgr::Instance();
            return manager ? manager->OpenUI<T>(UILayerType::Center) : nullptr;
        };
    }

    /// Null for an unknown name, without a running game, or after a failure.
    UIBase* Open(const std::string& name) const
    {
        const auto found = _openers.find(name);
        return found == _openers.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, UIBase* (*)()> _openers;
};

} // namespace QZFrame
