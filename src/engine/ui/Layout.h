#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Measurable.h"

namespace Engine
{

/// Places the active children of its object, again whenever they or the object change.
class Layout : public Component, public Measurable
{
public:
    Vec2 PreferredSize(float maxWidth = Unlimited) const final;
    void Configure(const Attributes& attributes) override;

protected:
    explicit Layout(Vec2 alignment) : _alignment(alignment) {}

    void OnEnable() override { OnChildrenChanged(); }
    void OnResized() override { RequestLayout(); }
    void OnChildrenChanged() override;
    void OnLayout() final;

    /// The room that the children take, without the padding.
    virtual Vec2 BlockSize(float maxWidth) const = 0;
    virtual void Arrange(const Rect& block) = 0;

    /// (0, 0) is bottom left, (1, 1) top right.
    Vec2 Alignment() const { return _alignment; }

private:
    Vec2 _alignment;
    Insets _padding;
};

/// Children in one line, each keeping its size.
class LineLayout : public Layout
{
public:
    void Configure(const Attributes& attributes) override;

protected:
    /// 0 for x, 1 for y.
    explicit LineLayout(int axis) : Layout(Vec2(0.5f)), _axis(axis) {}

    Vec2 BlockSize(float maxWidth) const override;
    void Arrange(const Rect& block) override;

private:
    int _axis;
    float _spacing = 0;
    bool _reversed = false;
};

/// From left to right.
class Row : public LineLayout
{
public:
    Row() : LineLayout(0) {}
};

/// From top to bottom.
class Column : public LineLayout
{
public:
    Column() : LineLayout(1) {}
};

/// Children in cells of one size, row by row from the top left.
class Grid : public Layout
{
public:
    Grid() : Layout({0, 1}) {}

    /// The width of a cell and its spacing must add up to more than 0.
    void SetCells(Vec2 size, Vec2 spacing);
    void Configure(const Attributes& attributes) override;

protected:
    Vec2 BlockSize(float maxWidth) const override;
    void Arrange(const Rect& block) override;

private:
    Vec2 _cell{100};
    Vec2 _spacing{0};
    /// 0 for as many as fit.
    int _columns = 0;
};

} // namespace Engine
