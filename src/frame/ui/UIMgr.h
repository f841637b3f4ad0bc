#pragma once

#include "engine/core/TypeName.h"
#include "frame/BaseFrameComponent.h"
#include "frame/ui/UIBase.h"

#include <array>
#include <map>
#include <memory>

namespace Engine
{
class Canvas;
class Template;
} // namespace Engine

namespace QZFrame
{

/// Owns the five layers under the scene's canvas, and the open panels, which it knows by their short class names.
class UIMgr : public FrameManager<UIMgr>
{
public:
    /// Opens the panel, or brings it to the front of the layer. First it closes the auto-close panels from that layer
    /// up to `Alert`. Null after a failure, which is logged.
    template <std::derived_from<UIBase> T>
    T* OpenUI(UILayerType layerType = UILayerType::Bottom, bool autoClose = false)
    {
        const PanelOf panelOf = [](Engine::Object& object) -> UIBase& { return object.GetOrAdd<T>(); };
        return dynamic_cast<T*>(Open(Engine::ShortTypeName(typeid(T)), layerType, autoClose, panelOf));
    }

    template <std::derived_from<UIBase> T>
    void CloseUI()
    {
        Close(Engine::ShortTypeName(typeid(T)));
    }

    /// Null when it is not open.
    template <std::derived_from<UIBase> T>
    T* GetUIObj() const
    {
        return dynamic_cast<T*>(Find(Engine::ShortTypeName(typeid(T))));
    }

    void CloseAll();
    /// Closes the layer's auto-close panels.
    void CloseAllByLayer(UILayerType layer);

    /// Both are null in a scene without a canvas.
    Engine::Object* GetLayer(UILayerType layerType) const;
    Engine::Canvas* GetCanvas() const { return _canvas.Get(); }

    /// Design pixels; 0 without a canvas.
    float GetDesignWidth() const;
    float GetDesignHeight() const;
    /// Pixels.
    float GetScreenWidth() const;
    float GetScreenHeight() const;

    /// Without a template, the built-in one serves.
    void InitMessageBox(std::shared_ptr<Engine::Template> prefab = nullptr) const;
    void InitTips(std::shared_ptr<Engine::Template> prefab = nullptr) const;
    void InitLoading(std::shared_ptr<Engine::Template> prefab = nullptr) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using PanelOf = UIBase& (*)(Engine::Object&);

    UIBase* Open(const std::string& name, UILayerType layerType, bool autoClose, PanelOf panelOf);
    UIBase* Create(const std::string& name, Engine::Object& layer, PanelOf panelOf);
    UIBase* Find(const std::string& name) const;
    void Close(const std::string& name);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Object> _tfRoot;
    std::array<Engine::Ref<Engine::Object>, 5> _tfLayers;
    std::map<std::string, Engine::Ref<UIBase>> _dictUI;
};

} // namespace QZFrame
