/*
 * Keeps the tree of objects and the components on them. An object is owned by its parent's list of
 * children or, without a parent, by the world's roots, so creating and reparenting both pass a
 * unique pointer to Attach, which refreshes matrix, size and active state before telling the
 * parent. Active state is settled for a whole subtree before its enable and disable hooks run.
 */
#include "engine/scene/Object.h"

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

Object& Object::Create(std::string name, Object* parent)
{
    return Attach(std::unique_ptr<Object>(new Object(std::move(name))), parent);
}

Object::~Object()
{
    // References are false before any destructor of a component runs.
    Expire();
    for (const auto& component : _components)
        component->Expire();
}

void Object::Destroy()
{
    if (!std::exchange(_doomed, true))
        Use<World>().Doom(*this);
}

bool Object::IsDoomed() const
{
    return _doomed || (_parent && _parent->IsDoomed());
}

std::string Object::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    UpdateActiveInTree();
    if (_parent)
        _parent->NotifyChildrenChanged();
}

void Object::UpdateActiveInTree()
{
    const bool before = _activeInTree;
    InheritActive();
    // The objects below inherit from this one, so if its state is the same, so is theirs.
    if (_activeInTree == before)
        return;

    // Listed first, since the hooks may change the tree.
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components)
        component->UpdateRunning();
}

void Object::InheritActive()
{
    // The parent's state must be settled before its children read it, so the walk goes from the
    // top down.
    _activeInTree = _active && (!_parent || _parent->_activeInTree);
    for (const auto& child : _children)
        child->InheritActive();
}

void Object::SetParent(Object* parent, Keep keep)
{
    // Starts at the new parent itself, so an object is also refused as its own parent, and nothing
    // has changed yet when this throws.
    for (const Object* above = parent; above; above = above->_parent)
        if (above == this)
            throw std::logic_error("\"" + Path() + "\" cannot be put beneath itself");

    // Read while still attached, as these values are composed from the old parent's.
    const Vec2 position = WorldPosition();
    const float rotation = WorldRotation();
    const Vec2 scale = WorldScale();
    Attach(Detach(), parent);
    if (keep == Keep::World)
    {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        SetWorldScale(scale);
    }
}

Object& Object::Attach(std::unique_ptr<Object> object, Object* parent)
{
    // Taken before the pointer is moved into the list; the object itself stays at the same
    // address.
    Object& self = *object;
    self._parent = parent;
    // Siblings() goes by `_parent`, which must therefore be set first.
    self.Siblings().push_back(std::move(object));
    self.MarkMoved();
    self.UpdateSize();
    self.UpdateActiveInTree();
    if (parent)
        parent->NotifyChildrenChanged();
    return self;
}

std::unique_ptr<Object> Object::Detach()
{
    // Fetched while `_parent` still names the owner; once it is cleared, Siblings() would give the
    // world's roots.
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out first, or the erase would destroy the object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    if (Object* parent = std::exchange(_parent, nullptr))
        parent->NotifyChildrenChanged();
    return self;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const
{
    return _parent ? _parent->_children : Use<World>()._roots;
}

size_t Object::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index)
{
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // An index past the end means the last place: among 4 siblings, 9 becomes 3.
    const auto to = siblings.begin() + std::min(index, siblings.size() - 1);
    if (from == to)
        return;
    // In A B C D, moving A to 2 rotates A B C into B C A, and moving D to 1 rotates B C D into D B
    // C. The others keep their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (_parent)
        _parent->NotifyChildrenChanged();
}

Object* Object::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : _children)
    {
        if (child->_name != path.substr(0, slash))
            continue;
        // Names may repeat: for "a/b", a second child "a" is tried when the first has no "b".
        if (Object* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Object& Object::At(std::string_view path) const
{
    Object* found = Find(path);
    if (!found)
        throw std::runtime_error("\"" + Path() + "\" has no child \"" + std::string(path) + "\"");
    return *found;
}

Component& Object::Add(std::unique_ptr<Component> component)
{
    Component& added = Hold(std::move(component));
    // Create runs hooks at once, so the component must already know its object and be enlisted.
    Use<World>().Enlist(added);
    added.Create();
    return added;
}

Component& Object::Hold(std::unique_ptr<Component> component)
{
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void Object::CollectComponents(std::vector<Component*>& components) const
{
    // Own components come before those of the children, so UpdateActiveInTree calls hooks from the
    // top down.
    for (const auto& component : _components)
        components.push_back(component.get());
    for (const auto& child : _children)
        child->CollectComponents(components);
}

void Object::NotifyChildrenChanged()
{
    // Indexed, since a hook may add a component and reallocate the list; one added meanwhile is
    // told too.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnChildrenChanged();
}

void Object::ThrowMissing(const std::type_info& type) const
{
    throw std::runtime_error("\"" + Path() + "\" has no " + TypeName(type));
}

} // namespace Engine
