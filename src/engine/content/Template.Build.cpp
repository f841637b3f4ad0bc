/*
 * Turns a parsed node tree into live objects and components. A builder first makes everything
 * detached, with layout held, and checks the attributes; `Release` then attaches the roots,
 * restores the layout state and starts the components. Instantiating, cloning and loading a scene
 * share this path, and `Check` runs just its first half.
 */
#include "engine/content/Template.h"

#include "engine/content/Attributes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateNode.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine
{
namespace
{

using NodePointer = std::shared_ptr<const TemplateNode>;

Rect ReadAnchors(const Attributes& attributes)
{
    const std::string text = attributes.Text("anchor");
    // The words have no digits, so a digit means numbers. The text is empty when the attribute is
    // absent, and `Choice` then gives the centre.
    if (text.find_first_of("0123456789") != text.npos)
    {
        const std::vector<float> n = attributes.Floats("anchor");
        if (n.size() != 2 && n.size() != 4)
            attributes.Refuse("anchor", "\"x y\" or \"minX minY maxX maxY\"");
        // With two numbers both corners come from the same pair: "0.5 1" gives (0.5, 1) twice,
        // while "0 0 1 0.5" gives (0, 0) and (1, 0.5).
        return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }
    const auto at = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    return attributes.Choice<Rect>("anchor", at(0.5f, 0.5f),
                                   {{"center", at(0.5f, 0.5f)},
                                    {"left", at(0, 0.5f)},
                                    {"right", at(1, 0.5f)},
                                    {"top", at(0.5f, 1)},
                                    {"bottom", at(0.5f, 0)},
                                    {"top-left", at(0, 1)},
                                    {"top-right", at(1, 1)},
                                    {"bottom-left", at(0, 0)},
                                    {"bottom-right", at(1, 0)},
                                    {"fill", {{0, 0}, {1, 1}}},
                                    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
                                    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
                                    {"fill-top", {{0, 1}, {1, 1}}},
                                    {"fill-bottom", {{0, 0}, {1, 0}}},
                                    {"fill-left", {{0, 0}, {0, 1}}},
                                    {"fill-right", {{1, 0}, {1, 1}}}});
}

// Catches misspelt attributes, so it must run after the reads of the node. It looks at this node
// alone, not at its children.
void RefuseUnread(const TemplateNode& node)
{
    for (const TemplateNode::Attribute& attribute : node.attributes)
        if (!attribute.read)
            throw std::runtime_error(attribute.where + ": <" + node.tag + "> has no attribute `" + attribute.name +
                                     "`");
}

} // namespace

/// Builds objects away from the tree, so that a fault leaves nothing behind, and then brings them to life.
class TemplateBuilder
{
public:
    // The earlier state is remembered because builders can nest: an inner one finds the hold set
    // and leaves it set.
    TemplateBuilder() : _layoutWasHeld(std::exchange(Use<World>()._layoutHeld, true)) {}
    ~TemplateBuilder() { Use<World>()._layoutHeld = _layoutWasHeld; }

    /// An object, or each object of a scene.
    void BuildAll(const NodePointer& node)
    {
        for (const NodePointer& root : node->tag == "Scene" ? node->children : std::vector{node})
        {
            if (root->tag != "Object")
                throw std::runtime_error(root->where + ": expected <Object>");
            // Owned by `_built` before it is filled, so a throw partway frees it.
            Build(*_built.emplace_back(new Object("")), root);
        }
    }

    /// Makes the built object a copy of `original`, or else of its template.
    void NameAsClone(const Object* original)
    {
        Object& copy = *_built.front();
        // The original may have changed since it was built, so these three come from it.
        // Components and children are made from the template, without later changes.
        if (original)
        {
            copy._name = original->_name;
            copy._placement = original->_placement;
            copy._active = original->_active;
        }
        copy._name += "(Clone)";
    }

    std::vector<Object*> Release(Object* parent)
    {
        std::vector<Object*> roots;
        std::vector<Component*> components;
        for (std::unique_ptr<Object>& root : _built)
        {
            // Must come before the next step, which moves the root away and leaves an empty
            // pointer in `_built`.
            root->CollectComponents(components);
            roots.push_back(&Object::Attach(std::move(root), parent));
        }
        World& world = Use<World>();
        world._layoutHeld = _layoutWasHeld;
        // All are enlisted before the first `Create` runs, so that it finds its fellows, from
        // other roots too, attached and enlisted.
        for (Component* component : components)
            world.Enlist(*component);
        for (Component* component : components)
            component->Create();
        return roots;
    }

    static Object& Copy(const NodePointer& node, const Object* original, Object* parent)
    {
        // A scene can have several roots, while this answers with one object.
        if (!node || node->tag != "Object")
            throw std::logic_error("Only an object from a template can be copied");
        TemplateBuilder builder;
        builder.BuildAll(node);
        builder.NameAsClone(original);
        return *builder.Release(parent).front();
    }

private:
    static void Build(Object& object, const NodePointer& node)
    {
        // Lets `Clone` build this object again, and keeps the node alive as long as the object
        // needs it.
        object._source = node;
        Place(object, Attributes(*node));
        RefuseUnread(*node);

        for (const NodePointer& child : node->children)
        {
            if (child->tag == "Object")
            {
                Build(Object::Create("", &object), child);
                continue;
            }
            std::unique_ptr<Component> made = Use<ComponentRegistry>().Create(child->tag);
            if (!made)
                throw std::runtime_error(child->where + ": there is no component <" + child->tag + ">");
            Component& component = object.Hold(std::move(made));
            const Attributes attributes(*child);
            component.SetEnabled(attributes.Flag("enabled", true));
            // `Configure` must read each attribute that the component knows, even one that it
            // ignores in this case, or the check below may refuse it. Components further down in
            // the element are not made yet.
            component.Configure(attributes);
            RefuseUnread(*child);
        }
    }

    static void Place(Object& object, const Attributes& attributes)
    {
        object._name = attributes.Text("name");
        object.SetActive(attributes.Flag("active", true));

        const Rect anchors = ReadAnchors(attributes);
        object._placement = {.anchorMin = anchors.min,
                             .anchorMax = anchors.max,
                             .pivot = attributes.Vector("pivot", Vec2(0.5f)),
                             .scale = attributes.Vector("scale", Vec2(1)),
                             .rotation = attributes.Float("rotation"),
                             .depth = attributes.Float("depth")};
        // Comes after the assignment above, which resets the whole placement, and before `pos` and
        // `size`, which add to what the insets gave.
        object.SetInsets(attributes.Sides("inset"));
        object._placement.anchoredPosition += attributes.Vector("pos");
        object._placement.extraSize += attributes.Vector("size");
        object.UpdateSize();
    }

    bool _layoutWasHeld;
    std::vector<std::unique_ptr<Object>> _built;
};

Object& Template::Instantiate(Object* parent) const
{
    return TemplateBuilder::Copy(_root, nullptr, parent);
}

Object& Object::Clone(Object* parent) const
{
    return TemplateBuilder::Copy(_source, this, parent);
}

// Unlike a copy, the roots keep their names as written, and they are attached with no parent.
std::vector<Object*> Template::InstantiateScene() const
{
    TemplateBuilder builder;
    builder.BuildAll(_root);
    return builder.Release(nullptr);
}

// Without `Release` the objects die with the builder, and no component is enlisted or created.
// Constructors and `Configure` do run, so faults are thrown as in a real build.
void Template::Check() const
{
    TemplateBuilder().BuildAll(_root);
}

} // namespace Engine
