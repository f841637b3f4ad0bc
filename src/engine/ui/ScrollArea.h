#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine
{

class ScrollBar;

/// Moves its content behind a viewport along one axis: by drag, wheel or bar, with inertia and a spring at the ends.
class ScrollArea : public Component, public PointerHandler
{
public:
    enum class MotionType : int32_t
    {
        Horizontal,
        Vertical
    };

    /// What happens at the ends.
    enum class MovementType : int32_t
    {
        Unrestricted,
        Elastic,
        Clamped
    };

    enum class ScrollbarVisibility : int32_t
    {
        Permanent,
        AutoHide,
        AutoHideAndExpandViewport
    };

    struct Bar
    {
        Ref<ScrollBar> bar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        /// Between the viewport and the bar, when the viewport makes room for it.
        float spacing = 0;
    };

    Ref<Object> ViewPort;
    Ref<Object> Content;
    MotionType Motion = MotionType::Vertical;
    MovementType Movement = MovementType::Elastic;
    /// The spring's smoothing time, in seconds.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// What is left of the velocity after one second.
    float DecelerationRate = 0.135f;
    /// Multiplies what the wheel asks for.
    float ScrollSensitivity = 1;

    /// Units a second.
    Vec2 velocity{0};
    /// Gives the normalised position, once in each frame in which the content or the viewport changed.
    Signal<Vec2> onValueChanged;

    void StopMovement() { velocity = Vec2(0); }

    /// The share of the scrollable range: 0 shows the content's left or bottom end, 1 the other.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(MotionType direction, float position);

    const Bar& Scrollbar(MotionType direction) const { return _bars[static_cast<int>(direction)]; }
    void SetScrollbar(MotionType direction, const Bar& bar);

    void Configure(const Attributes& attributes) override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _isDragging = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// One frame of motion that no finger drives.
    virtual void Move(float seconds);
    /// `overshoot` is the move that would bring the content back into its range.
    virtual void SpringBack(float overshoot, float seconds);
    virtual void Coast(float seconds);
    /// Follows `onValueChanged`.
    virtual void OnScrolled() {}

    /// 0 for x, 1 for y.
    int Axis() const { return static_cast<int>(Motion); }
    /// The content's anchored position along the axis.
    float Position() const;
    void SetPosition(float position);
    /// The overshoot if the content were moved by `shift`.
    float Overshoot(float shift = 0) const;
    /// From the content's frame to the viewport's.
    Affine ContentToView() const;

private:
    /// The content in the viewport's frame, grown to at least the viewport's size.
    Rect ContentBounds() const;
    void ReportChange();

    void BindBars(bool bound);
    void OnHorizontalBar(float value) { SetNormalizedPosition(MotionType::Horizontal, value); }
    void OnVerticalBar(float value) { SetNormalizedPosition(MotionType::Vertical, value); }
    void UpdateBarVisibility();
    void ShowBars();

    std::string _contentPath = "Viewport/Content";
    std::string _viewportPath;
    std::string _barPaths[2];
    Bar _bars[2];

    bool _isDragging = false;
    float _pointerStart = 0;
    float _contentStart = 0;
    float _previousPosition = 0;
    Rect _previousView;
    Rect _previousContent;
};

} // namespace Engine
