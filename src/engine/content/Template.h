#pragma once

#include "engine/content/Asset.h"

#include <string_view>
#include <vector>

namespace Engine
{

class Object;
struct TemplateNode;

/// A tree of objects (`<Object>`) or a whole scene (`<Scene>`), written in XML; docs/templates.md has the format.
/// Every fault in it is thrown with its file and line.
class Template : public Asset
{
public:
    static std::shared_ptr<Template> Parse(std::string_view xml, const std::string& file);

    /// Makes a copy, named after the template plus "(Clone)". The whole copy is built before its hooks run.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Makes a root of each object of a scene.
    std::vector<Object*> InstantiateScene() const;

    bool IsScene() const;
    /// Builds a copy and drops it without running a hook, to bring out the faults.
    void Check() const;

    const std::shared_ptr<const TemplateNode>& Root() const { return _root; }

private:
    std::shared_ptr<const TemplateNode> _root;
};

} // namespace Engine
