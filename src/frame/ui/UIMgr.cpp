/*
 * Builds a root under the scene's canvas with a stretched layer for each `UILayerType`, and opens
 * panels from templates on those layers. `OnCreate` has to find the canvas first; without one the
 * layers stay null and every attempt to open a panel fails. Opening first closes auto-close
 * panels, then reuses the open panel of that name or creates one. `_dictUI` may still hold panels
 * that were destroyed elsewhere, so look-ups go through `Find`, which checks the object too.
 */
#include "frame/ui/UIMgr.h"

#include "engine/content/Template.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "frame/QZEntry.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/dialogs/QZTips.h"
#include "frame/log/QZLog.h"
#include "frame/res/ResourcesMgr.h"
#include "frame/util/EnumName.h"

#include <utility>

namespace QZFrame
{
namespace
{

Engine::Object& CreateStretched(std::string name, Engine::Object& parent)
{
    Engine::Object& object = Engine::Object::Create(std::move(name), &parent);
    object.Stretch();
    return object;
}

} // namespace

void UIMgr::OnCreate()
{
    FrameManager::OnCreate();
    _canvas = Engine::Use<Engine::World>().FindComponent<Engine::Canvas>();
    if (!_canvas)
    {
        QZLog::Error("没有找到Canvas，请创建Canvas");
        return;
    }

    _tfRoot = CreateStretched("UIRoot", _canvas->GetObject());
    // A layer's index is its enumeration value, which `GetLayer` relies on, so the array's size
    // has to match the number of members.
    for (size_t i = 0; i < _tfLayers.size(); ++i)
        _tfLayers[i] = CreateStretched(EnumName(static_cast<UILayerType>(i)), *_tfRoot);
}

void UIMgr::OnDestroy()
{
    if (_tfRoot)
        _tfRoot->Destroy();
}

UIBase* UIMgr::Open(const std::string& name, UILayerType layerType, bool autoClose, PanelOf panelOf)
{
    UIBase* panel = nullptr;
    // `panel` is assigned only once a panel is ready, so an exception on the way leaves the result
    // null.
    QZLog::Guard([&] {
        Engine::Object* layer = GetLayer(layerType);
        if (!layer)
            throw std::logic_error("There is no layer on which to open " + name);
        // Opening on `Center` clears `Center`, `Top` and `Alert`; opening on `Tip` clears nothing,
        // as it lies past the last value. The requested panel may be among those closed, and is
        // then created anew below.
        for (auto each = static_cast<int>(layerType); each <= static_cast<int>(UILayerType::Alert); ++each)
            CloseAllByLayer(static_cast<UILayerType>(each));

        if (UIBase* open = Find(name))
        {
            // Only the parent changes here: a panel first opened on `Bottom` and moved to `Top` is
            // still closed along with `Bottom`.
            open->GetObject().SetParent(layer);
            open->GetObject().MoveToFront();
            open->GetObject().Stretch();
            panel = open;
        }
        else if (UIBase* created = Create(name, *layer, panelOf))
        {
            created->layer = layerType;
            created->autoClose = autoClose;
            _dictUI[name] = panel = created;
        }
    });
    return panel;
}

UIBase* UIMgr::Create(const std::string& name, Engine::Object& layer, PanelOf panelOf)
{
    // This overload does not throw: an unknown name, an asset of another type and a failed load
    // all end in the null below.
    const auto prefab = QZEntry::Res->LoadRes<Engine::Template>("P_" + name);
    if (!prefab)
    {
        QZLog::Error("UIMgr.OpenUI<{0}>,P_{0}: the template object is missing", name);
        return nullptr;
    }
    Engine::Object& object = prefab->Instantiate(&layer);
    object.Stretch();
    // `panelOf` carries the panel's type from `OpenUI` into this untyped code; it gets the
    // component from the object, or adds it when the template has none.
    return &panelOf(object);
}

UIBase* UIMgr::Find(const std::string& name) const
{
    const auto found = _dictUI.find(name);
    // An object that is about to be destroyed counts as closed, so `Open` creates a new panel
    // instead of moving one that is on its way out.
    const bool isOpen = found != _dictUI.end() && found->second && !found->second->GetObject().IsDoomed();
    return isOpen ? found->second.Get() : nullptr;
}

void UIMgr::Close(const std::string& name)
{
    if (UIBase* panel = Find(name))
        panel->Close();
    // Erased even when `Find` gave null, which clears the entry of a panel that was destroyed
    // elsewhere.
    _dictUI.erase(name);
}

void UIMgr::CloseAll()
{
    // The map is emptied first, so closing a panel cannot disturb this loop by changing it.
    for (const auto& [name, panel] : std::exchange(_dictUI, {}))
        if (panel)
            panel->Close();
}

void UIMgr::CloseAllByLayer(UILayerType layer)
{
    // A copy, because `Close` erases from `_dictUI`, which would invalidate the loop's iterator
    // and the `name` it is using.
    const auto panels = _dictUI;
    for (const auto& [name, panel] : panels)
        if (panel && panel->autoClose && panel->layer == layer)
            Close(name);
}

Engine::Object* UIMgr::GetLayer(UILayerType layerType) const
{
    // A negative value turns into a huge index here and gives null like any other value out of
    // range.
    const auto index = static_cast<size_t>(layerType);
    return index < _tfLayers.size() ? _tfLayers[index].Get() : nullptr;
}

float UIMgr::GetDesignWidth() const
{
    return _canvas ? _canvas->ReferenceSize().x : 0;
}

float UIMgr::GetDesignHeight() const
{
    return _canvas ? _canvas->ReferenceSize().y : 0;
}

float UIMgr::GetScreenWidth() const
{
    return Engine::Use<Engine::Platform>().ScreenSize.x;
}

float UIMgr::GetScreenHeight() const
{
    return Engine::Use<Engine::Platform>().ScreenSize.y;
}

void UIMgr::InitMessageBox(std::shared_ptr<Engine::Template> prefab) const
{
    QZMessageBox::Init(GetLayer(UILayerType::Alert), std::move(prefab));
}

void UIMgr::InitTips(std::shared_ptr<Engine::Template> prefab) const
{
    QZTips::Init(GetLayer(UILayerType::Tip), std::move(prefab));
}

void UIMgr::InitLoading(std::shared_ptr<Engine::Template> prefab) const
{
    QZLoading::Init(GetLayer(UILayerType::Top), std::move(prefab));
}

} // namespace QZFrame
