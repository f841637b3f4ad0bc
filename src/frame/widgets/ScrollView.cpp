/*
 * Shows a long list through a few recycled views. The first layout with a sized viewport starts
 * Rebuild, which measures the template, works out how many views are needed and calls SetNumItems.
 * From then on, scrolling and explicit refreshes meet in UpdatePosition, which runs one pass: grow
 * the views, assign them to indices, then report those to fill. Until IsReady holds, setters only
 * record their values. A request made during a pass is put off to OnLateUpdate.
 */
#include "frame/widgets/ScrollView.h"

#include "engine/content/Attributes.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/task/Wait.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SizeFitter.h"

namespace QZFrame
{

using Engine::Vec2;

namespace
{

constexpr Vec2 TopLeft{0, 1};

} // namespace

void ScrollView::Configure(const Engine::Attributes& attributes)
{
    ScrollArea::Configure(attributes);
    _prefabPath = attributes.Text("prefab");
    m_NumItems = std::max(attributes.Int("numItems"), 0);
    m_Loop = attributes.Flag("loop");
    FixedCount = std::max(attributes.Int("fixedCount"), 1);
    Space = attributes.Vector("space");
    Margin = attributes.Sides("margin");
    AutoAttach = attributes.Flag("autoAttach");
    Snap = {attributes.Float("attachVelocity", Snap.VelocityThreshold),
            attributes.Float("attachDuration", Snap.Duration)};
    ScaleCurve = attributes.Flag("scaleCurve");
    ScaleAnimation = Engine::Curve::Read(attributes, "scaleKeys", ScaleAnimation);
}

void ScrollView::OnCreate()
{
    ScrollArea::OnCreate();
    if (!_prefabPath.empty())
        SetPrefab(&GetObject().At(_prefabPath));
}

void ScrollView::OnLayoutComplete()
{
    // Only the first build starts here, and only once the viewport has a size, since the number of
    // views depends on it. A later resize leaves that number alone until ResetList.
    if (IsRunning() && !m_HasInit && !_isRebuildDue && ViewPort && ViewPort->Size().x > 0 && ViewPort->Size().y > 0)
        Rebuild();
}

Engine::Task<> ScrollView::Rebuild()
{
    _isRebuildDue = true;
    if (!IsReady())
        co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    _isRebuildDue = false;
    // Checked again because the coroutine was suspended and either may have gone meanwhile.
    if (!Content || !ViewPort)
        co_return;

    // Before the content moves: a template that stretches with it would change its size.
    SetPrefab(m_Prefab.Get());
    Content->SetAnchors(TopLeft, TopLeft);
    Content->SetPivot(TopLeft);
    // One line more than fits covers a list stopped between lines: a viewport of 450 with cells of
    // 110 gives 5 + 1 lines, so 12 views in 2 columns.
    m_MaxInit =
        (static_cast<uint32_t>(std::ceil(std::max(ViewPort->Size()[Axis()], 0.0f) / CellLength())) + 1) * Columns();

    // Either of these would overwrite the size and positions that SizeContent and Place set.
    if (auto* fitter = Content->Get<Engine::SizeFitter>())
        fitter->SetEnabled(false);
    if (auto* layout = Content->Get<Engine::Layout>())
        layout->SetEnabled(false);
    // Must precede SetNumItems, which does not size or fill anything until IsReady holds.
    m_HasInit = true;
    SetNumItems(m_NumItems);
}

void ScrollView::SetPrefab(Engine::Object* itemTemplate)
{
    // The old views are clones of the previous template. The list is emptied before they are
    // destroyed, and the next pass clones new ones.
    for (const ItemInfo& item : std::exchange(m_VirtualItems, {}))
        if (item.transform)
            item.transform->Destroy();
    m_Prefab = itemTemplate;
    if (!itemTemplate)
        return;

    // Its size is fixed from here on, whatever becomes of its parent's.
    ItemSize = itemTemplate->Size();
    itemTemplate->SetAnchors(TopLeft, TopLeft);
    itemTemplate->SetSize(ItemSize);
    itemTemplate->SetActive(false);
}

void ScrollView::SetNumItems(uint32_t count)
{
    m_NumItems = count;
    // During a pass only the count is stored; OnLateUpdate calls this again to size the content.
    if (IsReady() && !_isInPass)
        SizeContent();
    UpdatePosition(true);
}

void ScrollView::SetLoop(bool on)
{
    // The margins count differently now, so every view is placed again.
    if (std::exchange(m_Loop, on) != on)
        for (ItemInfo& item : m_VirtualItems)
            item.virtualIndex = Unassigned;
    UpdatePosition(true);
}

void ScrollView::GrowViews()
{
    // Forgets views that were destroyed elsewhere, so that they are replaced below.
    std::erase_if(m_VirtualItems, [](const ItemInfo& item) { return !item.transform; });
    // A loop needs the full number even for 3 items, because they repeat across the viewport.
    // Surplus views are kept, inactive.
    while (m_VirtualItems.size() < (m_Loop ? m_MaxInit : std::min(m_NumItems, m_MaxInit)))
    {
        Engine::Object& view = m_Prefab->Clone(Content.Get());
        view.SetActive(false);
        view.SetLocalScale(1);
        // Place computes the centres of cells, so the pivot must be central.
        view.SetPivot(Vec2(0.5f));
        m_VirtualItems.push_back({view});
    }
}

void ScrollView::SizeContent()
{
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 lines. The wider type keeps the sum
    // from overflowing.
    m_TotalLine = static_cast<uint32_t>((int64_t{m_NumItems} + Columns() - 1) / Columns());
    const int across = 1 - Axis();
    Vec2 counts(static_cast<float>(m_TotalLine));
    counts[across] = static_cast<float>(Columns());

    const Vec2 gaps(std::max(counts.x - 1, 0.0f), std::max(counts.y - 1, 0.0f));
    Vec2 size = Vec2(Margin.left + Margin.right, Margin.top + Margin.bottom) + ItemSize * counts + Space * gaps;
    size[across] = std::max(size[across], ViewPort->Size()[across]);
    Content->SetSize(size);
}

void ScrollView::UpdatePosition(bool force)
{
    if (!IsReady())
        return;
    // A listener called from a pass may land here; a nested pass would reshuffle the views that
    // the outer one is walking through.
    if (_isInPass)
    {
        _isPassDeferred = true;
        return;
    }
    const int32_t line = FirstVisibleLine();
    if (line == m_CurLine && !force)
        return;

    _isInPass = true;
    m_CurLine = line;
    // A forced pass emits this even when the line has not changed.
    Engine::Guard([&] { onScrollDeltaChange.Emit(static_cast<float>(line)); });
    Engine::Guard([&] {
        GrowViews();
        AssignViews(force);
        ReportViews();
    });
    // Left set, this would defer every later pass.
    _isInPass = false;
}

void ScrollView::AssignViews(bool force)
{
    m_StartIdx = m_CurLine * Columns();
    const int64_t end = m_StartIdx + std::min<int64_t>(m_MaxInit, std::ssize(m_VirtualItems));
    m_EndIdx = static_cast<int32_t>(m_Loop ? end : std::min<int64_t>(end, m_NumItems));

    // Scrolled past the last item, the start exceeds the end and the range is empty. The pointers
    // hold only until the list of views grows, so GrowViews runs first.
    _keptViews.assign(std::max(m_EndIdx - m_StartIdx, 0), nullptr);
    for (ItemInfo& item : m_VirtualItems)
    {
        item.active = item.virtualIndex >= m_StartIdx && item.virtualIndex < m_EndIdx;
        item.renderable = item.active && force;
        if (item.active)
            _keptViews[item.virtualIndex - m_StartIdx] = &item;
    }

    // The range is no longer than the list of views, so each gap finds a free one. The search
    // resumes where it stopped, since the views before it are all in use.
    auto free = m_VirtualItems.begin();
    for (int32_t index = m_StartIdx; index < m_EndIdx; ++index)
    {
        ItemInfo* item = _keptViews[index - m_StartIdx];
        if (!item)
        {
            free = std::ranges::find(free, m_VirtualItems.end(), false, &ItemInfo::active);
            item = &*free;
            item->active = item->renderable = true;
        }
        // A kept view too, in a forced pass: in a loop its item changes with the count.
        if (item->renderable)
            Place(*item, index);
    }
}

void ScrollView::Place(ItemInfo& item, int32_t virtualIndex) const
{
    item.virtualIndex = virtualIndex;
    item.actualIndex = RealIndex(virtualIndex);
    item.transform->SetName(std::to_string(item.actualIndex));

    const int32_t offset = virtualIndex - m_StartIdx;
    const int32_t line = m_CurLine + offset / Columns();
    Vec2 cell(static_cast<float>(offset % Columns()));
    cell[Axis()] = static_cast<float>(line);
    Vec2 margin(Margin.left, Margin.top);
    margin[Axis()] = LeadingMargin();
    // The anchor is the top left corner and y points up, so lines further down get a negative y.
    item.transform->SetAnchoredPosition(((cell + 0.5f) * ItemSize + cell * Space + margin) * Vec2(1, -1));
}

void ScrollView::ReportViews()
{
    // By index: a hook or a listener may replace the template, and with it the views.
    for (size_t i = 0; i < m_VirtualItems.size(); ++i)
        m_VirtualItems[i].transform->SetActive(m_VirtualItems[i].active);
    for (size_t i = 0; i < m_VirtualItems.size(); ++i)
    {
        ItemInfo& item = m_VirtualItems[i];
        // A listener may have lowered the count during this pass; items beyond it no longer exist
        // and are not reported.
        const bool wasDropped = _isPassDeferred && int64_t{item.actualIndex} >= m_NumItems;
        if (std::exchange(item.renderable, false) && !wasDropped)
            Engine::Guard([&] { onItemRender.Emit(item.actualIndex, *item.transform); });
    }
}

float ScrollView::LeadingMargin() const
{
    if (m_Loop)
        return 0;
    return Motion == MotionType::Vertical ? Margin.top : Margin.left;
}

int32_t ScrollView::FirstVisibleLine(float ahead) const
{
    // Rounding first keeps 329.9999 from counting as the line before 330.
    const float passed = std::nearbyint(Position()) * Forward() + ahead - LeadingMargin();
    const auto line = static_cast<int32_t>(std::floor(passed / CellLength()));
    return m_Loop ? line : std::max(line, 0);
}

int32_t ScrollView::RealIndex(int64_t virtualIndex) const
{
    const int64_t count = m_NumItems;
    // The second remainder brings negative indices into range: with 10 items, -1 gives 9.
    return count == 0 ? 0 : static_cast<int32_t>((virtualIndex % count + count) % count);
}

} // namespace QZFrame
