#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

struct TemplateNode;

/// What an object keeps when it gets another parent.
enum class Keep
{
    Local,
    World
};

/// A named node of the scene tree: a transform, a layout rectangle and components. Its parent owns it, so whoever
/// keeps it holds a `Ref`. Y is up, angles are degrees counter-clockwise, and child order is drawing order.
///
/// The rectangle hangs on two anchors, given as fractions of the parent's rectangle, and the object's position is
/// that of its pivot. An object that never sets them has no size and is simply a point in its parent's frame.
class Object final : public Owner
{
public:
    /// Without a parent it is a root of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A fresh copy of this part of its template, with this object's present placement and active state, named after
    /// it plus "(Clone)". Throws when the object did not come from a template.
    Object& Clone(Object* parent = nullptr) const;
    ~Object();

    /// Happens at the end of the frame; asking twice is harmless.
    void Destroy();
    /// It, or an object above it, has been asked to be destroyed.
    bool IsDoomed() const;
    /// This root is spared when another scene loads.
    void SurviveSceneLoads() { _survives = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return _active; }
    bool IsActiveInTree() const { return _activeInTree; }
    void SetActive(bool active);

    // The tree

    Object* Parent() const { return _parent; }
    /// Makes it the last child; null makes it a root.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    size_t ChildCount() const { return _children.size(); }
    Object& Child(size_t index) const { return *_children.at(index); }
    /// A range of `Object&`. Children must not be added or moved while it is walked.
    auto Children() const { return std::views::transform(_children, Dereference()); }
    size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    void MoveToFront() { SetSiblingIndex(SIZE_MAX); }

    /// The descendant at a path such as "Head/Icon", active or not; null when there is none.
    Object* Find(std::string_view path) const;
    /// Like `Find`, for what must be there: throws, naming the path.
    Object& At(std::string_view path) const;
    /// The component that the descendant must have.
    template <class T>
    T& At(std::string_view path) const
    {
        return At(path).Require<T>();
    }

    // Components

    /// Runs the creation hook, and then the enable hook if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T& Require() const
    {
        T* component = Get<T>();
        if (!component)
            ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAdd()
    {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    /// Looks here and then upwards.
    template <class T>
    T* GetAbove() const
    {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetAbove<T>();
    }
    /// Looks here and then downwards, in drawing order.
    template <class T>
    T* GetBelow() const
    {
        T* component = Get<T>();
        for (size_t i = 0; !component && i < _children.size(); ++i)
            component = _children[i]->GetBelow<T>();
        return component;
    }
    /// A range of `Component&`, in order of addition.
    auto Components() const { return std::views::transform(_components, Dereference()); }

    // The transform

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);

    float LocalRotation() const { return _placement.rotation; }
    void SetLocalRotation(float degrees);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    Vec2 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// The product of the scales above, which is exact unless an uneven scale lies above a turn.
    Vec2 WorldScale() const;
    void SetWorldScale(Vec2 scale);

    /// Orders world sprites: a greater depth is further away. It adds up along the tree.
    float LocalDepth() const { return _placement.depth; }
    void SetLocalDepth(float depth) { _placement.depth = depth; }
    float WorldDepth() const;

    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

    // The rectangle

    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, measured from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Places the sides relative to the anchors.
    void SetInsets(const Insets& insets);
    /// Covers the parent exactly, at scale 1.
    void Stretch();

    /// The rectangle in its own frame, where the pivot is the origin.
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

private:
    friend class TemplateBuilder;
    friend class World;

    struct Dereference
    {
        template <class T>
        T& operator()(const std::unique_ptr<T>& pointer) const
        {
            return *pointer;
        }
    };

    struct Placement
    {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
        Vec2 anchoredPosition{0};
        /// The size less the distance between the anchors.
        Vec2 extraSize{0};
        Vec2 scale{1};
        float rotation = 0;
        float depth = 0;
    };

    explicit Object(std::string name) : _name(std::move(name)) {}

    static Object& Attach(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Detach();
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    Component& Hold(std::unique_ptr<Component> component);
    /// Appends the components here and below, in drawing order.
    void CollectComponents(std::vector<Component*>& components) const;
    void UpdateActiveInTree();
    void InheritActive();
    void NotifyChildrenChanged();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void UpdateSize();
    void MarkMoved();

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const TemplateNode> _source;

    Placement _placement;
    Vec2 _size{0};
    mutable Affine _localToWorld;
    /// `_localToWorld` is out of date, here and therefore everywhere below.
    mutable bool _moved = true;

    bool _active = true;
    bool _activeInTree = true;
    bool _doomed = false;
    bool _survives = false;
};

} // namespace Engine
