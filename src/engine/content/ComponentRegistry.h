#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine
{

/// The components that templates can name. Reached with `Use<ComponentRegistry>()`.
class ComponentRegistry
{
public:
    template <class T>
    void Add(std::string tag)
    {
        _factories[std::move(tag)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// Null for an unknown tag.
    std::unique_ptr<Component> Create(const std::string& tag) const
    {
        const auto found = _factories.find(tag);
        return found == _factories.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, std::unique_ptr<Component> (*)()> _factories;
};

} // namespace Engine
