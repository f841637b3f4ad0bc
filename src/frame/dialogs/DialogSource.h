#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace Engine
{
class Object;
class Template;
} // namespace Engine

namespace QZFrame
{

/// The template of one kind of dialog, and the layer on which it shows.
class DialogSource
{
public:
    DialogSource() = default;
    /// Without `prefab`, it loads the built-in resource.
    DialogSource(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab, std::string_view builtIn);

    /// Throws when the layer or the template is missing.
    Engine::Object& Instantiate() const;
    /// Shows the object over the whole layer, in front of what is there.
    void Present(Engine::Object& object) const;

private:
    Engine::Ref<Engine::Object> _parent;
    std::shared_ptr<Engine::Template> _prefab;
};

} // namespace QZFrame
