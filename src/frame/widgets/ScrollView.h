#pragma once

#include "engine/task/Task.h"
#include "engine/tween/Curve.h"
#include "engine/ui/ScrollArea.h"

#include <limits>

namespace QZFrame
{

/// A list of any number of equal items that keeps only as many views as fit its viewport, plus one line. A view that
/// leaves at one end comes in at the other, and `onItemRender` asks for it to be filled.
class ScrollView : public Engine::ScrollArea
{
public:
    /// For `ScrollTo`.
    static constexpr int32_t NearestLine = std::numeric_limits<int32_t>::max();

    struct AttachSnap
    {
        /// Units a second.
        float VelocityThreshold = 0.5f;
        /// Seconds.
        float Duration = 0.3f;
    };

    /// The item's index, and the view to fill for it.
    using ScrollRenderEvent = Engine::Signal<int32_t, Engine::Object&>;
    /// The first visible line.
    using ScrollDeltaEvent = Engine::Signal<float>;

    ScrollRenderEvent onItemRender;
    ScrollDeltaEvent onScrollDeltaChange;

    // Changes to these four show after `ResetList`.
    Engine::Insets Margin;
    /// Items in a line.
    uint32_t FixedCount = 1;
    Engine::Vec2 ItemSize{0};
    Engine::Vec2 Space{0};

    /// Comes to rest on a line.
    bool AutoAttach = false;
    AttachSnap Snap;
    bool ScaleCurve = false;
    /// An item's scale by its distance from the viewport's pivot, in lengths of the viewport.
    Engine::Curve ScaleAnimation{{{0, 1}, {1, 0.5f}}};

    uint32_t numItems() const { return m_NumItems; }
    /// Reports every shown item again. Called from a listener, it takes effect once the running pass is over.
    void SetNumItems(uint32_t count);
    Engine::Object* prefab() const { return m_Prefab.Get(); }
    /// Destroys the views and hides the template.
    void SetPrefab(Engine::Object* itemTemplate);
    bool loop() const { return m_Loop; }
    /// The items repeat for ever both ways. It needs `MovementType::Unrestricted`.
    void SetLoop(bool on);

    /// A looping list takes the shorter way round. Any other stops at its ends.
    void ScrollTo(int32_t index, float duration);
    void BackTop() { ScrollTo(0, 0); }
    void RefreshList() { UpdatePosition(true); }
    /// Builds the list anew at the end of the frame.
    void ResetList() { Rebuild(); }

    void Configure(const Engine::Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnResized() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnLayoutComplete() override;
    void OnLateUpdate() override;

    void Move(float seconds) override;
    void SpringBack(float overshoot, float seconds) override;
    void Coast(float seconds) override;
    void OnScrolled() override;

private:
    static constexpr int32_t Unassigned = std::numeric_limits<int32_t>::max();

    struct ItemInfo
    {
        Engine::Ref<Engine::Object> transform;
        /// Its place in the endless sequence.
        int32_t virtualIndex = Unassigned;
        /// Its place in the data.
        int32_t actualIndex = Unassigned;
        bool active = false;
        bool renderable = false;
    };

    struct AutoScrollState
    {
        bool Enable = false;
        float Duration = 0;
        double StartTime = 0;
        float EndScrollPosition = 0;
    };

    Engine::Task<> Rebuild();
    bool IsReady() const { return m_HasInit && Content && ViewPort && m_Prefab; }
    void GrowViews();
    void SizeContent();

    void UpdatePosition(bool force);
    void AssignViews(bool force);
    void Place(ItemInfo& item, int32_t virtualIndex) const;
    void ReportViews();

    int32_t Columns() const { return static_cast<int32_t>(std::max(FixedCount, 1U)); }
    /// From one line to the next.
    float CellLength() const { return std::max((ItemSize + Space)[Axis()], 1.0f); }
    /// The margin before the first line, which a loop does not have.
    float LeadingMargin() const;
    /// 1 when the content's position grows towards later lines, else -1.
    float Forward() const { return Motion == MotionType::Vertical ? 1 : -1; }
    int32_t FirstVisibleLine(float ahead = 0) const;
    int32_t RealIndex(int64_t virtualIndex) const;
    int32_t LineOf(int32_t index) const;

    std::string _prefabPath;
    Engine::Ref<Engine::Object> m_Prefab;
    uint32_t m_NumItems = 0;
    bool m_Loop = false;

    bool m_HasInit = false;
    uint32_t m_TotalLine = 0;
    /// The most views that there will be.
    uint32_t m_MaxInit = 0;
    /// The virtual indices that are shown, the end excluded.
    int32_t m_StartIdx = 0;
    int32_t m_EndIdx = 0;
    int32_t m_CurLine = 0;
    /// In order of creation.
    std::vector<ItemInfo> m_VirtualItems;
    AutoScrollState autoScrollState;

    /// The work table of a pass: the view that already shows each virtual index, from `m_StartIdx` on.
    std::vector<ItemInfo*> _keptViews;
    bool _isRebuildDue = false;
    bool _isInPass = false;
    bool _isPassDeferred = false;
};

} // namespace QZFrame
