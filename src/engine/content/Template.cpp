/*
 * Parses template XML into a tree of nodes and resolves `use` on the way, so that the builder gets
 * trees already merged. An object with `use` finds the named template through `Content`, which may
 * have to parse that file first, and lays its own attributes and children over it. Nodes and
 * attributes carry their file and line for later errors.
 */
#include "engine/content/Template.h"

#include "engine/content/Attributes.h"
#include "engine/content/Content.h"
#include "engine/content/TemplateNode.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

// Bounds the recursion of `Read`. The root is at depth 0, so a chain of 65 elements passes and a
// 66th is refused.
constexpr int DeepestNesting = 64;

using NodePointer = std::shared_ptr<const TemplateNode>;

/// Objects correspond by name, components by tag.
bool Correspond(const TemplateNode& a, const TemplateNode& b)
{
    return a.tag == b.tag && (a.tag != "Object" || Attributes(a).Text("name") == Attributes(b).Text("name"));
}

// Works on a new node, as the base still belongs to its own template; untouched children are
// shared, not copied. A base with A and B, changed by B and C, gives A, the merged B, then C. The
// node keeps the base's place, but a changed attribute brings its own.
NodePointer Merge(const TemplateNode& base, const TemplateNode& changes)
{
    auto merged = std::make_shared<TemplateNode>(base);
    for (const TemplateNode::Attribute& attribute : changes.attributes)
    {
        std::erase_if(merged->attributes, [&](const auto& old) { return old.name == attribute.name; });
        merged->attributes.push_back(attribute);
    }
    if (!changes.body.empty())
        merged->body = changes.body;

    // What is inside a component (the tracks of a clip, say) is replaced as a whole.
    if (changes.tag != "Object")
    {
        if (!changes.children.empty())
            merged->children = changes.children;
        return merged;
    }
    for (const NodePointer& child : changes.children)
    {
        // Sought in `base`, whose positions still hold in `merged`, as that began as a copy and
        // grows only at its end.
        const auto old =
            std::ranges::find_if(base.children, [&](const auto& each) { return Correspond(*each, *child); });
        if (old == base.children.end())
            merged->children.push_back(child);
        else
            merged->children[old - base.children.begin()] = Merge(**old, *child);
    }
    return merged;
}

class Reader
{
public:
    Reader(std::string_view xml, const std::string& file) : _file(file)
    {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
            _lineEnds.push_back(at);
    }

    std::string Where(ptrdiff_t offset) const
    {
        return _file + ":" + std::to_string(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    NodePointer Read(const pugi::xml_node& element, int depth) const
    {
        auto node = std::make_shared<TemplateNode>();
        node->tag = element.name();
        node->where = Where(element.offset_debug());
        node->body = element.child_value();
        if (depth > DeepestNesting)
            throw std::runtime_error(node->where + ": nested too deeply");

        for (const pugi::xml_attribute& attribute : element.attributes())
            node->attributes.push_back({attribute.name(), attribute.value(), node->where});
        for (const pugi::xml_node& child : element.children())
            if (child.type() == pugi::node_element)
                node->children.push_back(Read(child, depth + 1));

        const Attributes attributes(*node);
        // `Has` also marks `use` as read, and the merge carries the mark over, so the builder does
        // not refuse it.
        if (node->tag != "Object" || !attributes.Has("use"))
            return node;
        // A loop of templates ends here too: the pack throws, `Content` logs it and gives null,
        // and the object that asked is refused.
        const auto used = Use<Content>().Find<Template>(attributes.Text("use"));
        if (!used || used->IsScene())
            attributes.Refuse("use", "the name of a template");
        return Merge(*used->Root(), *node);
    }

private:
    // A reference, so the reader must not outlive the string given to it.
    const std::string& _file;
    std::vector<ptrdiff_t> _lineEnds;
};

} // namespace

std::shared_ptr<Template> Template::Parse(std::string_view xml, const std::string& file)
{
    const Reader reader(xml, file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(reader.Where(result.offset) + ": " + result.description());

    auto parsed = std::make_shared<Template>();
    parsed->_root = reader.Read(document.document_element(), 0);
    if (parsed->_root->tag != "Object" && !parsed->IsScene())
        throw std::runtime_error(parsed->_root->where + ": expected <Object> or <Scene>");
    return parsed;
}

bool Template::IsScene() const
{
    return _root->tag == "Scene";
}

} // namespace Engine
