#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace QZFrame
{

/// A component that drives the objects of its template. Paths start at its object ("" is the object itself); one that
/// leads nowhere, or to an object without the widget, throws.
class UIView : public Engine::Component
{
protected:
    Engine::Object& At(std::string_view path) const { return path.empty() ? GetObject() : GetObject().At(path); }

    template <class T>
    T& At(std::string_view path) const
    {
        return At(path).Require<T>();
    }

    void SetActive(std::string_view path, bool active) const { At(path).SetActive(active); }
    void SetText(std::string_view path, std::string text) const;
    /// Shows the sprite of a logical name in the image.
    void SetSprite(std::string_view path, std::string_view spriteName, bool nativeSize = false) const;

    /// `OnClick("BtnClose", &Panel::OnCloseClicked)`.
    template <class Result, class T>
    void OnClick(std::string_view path, Result (T::*method)())
    {
        AddClickListener(path, {static_cast<T*>(this), method});
    }

    /// The lambda is not called once this view is gone.
    template <std::invocable Function>
    void OnClick(std::string_view path, Function function)
    {
        AddClickListener(path, {this, std::move(function)});
    }

private:
    void AddClickListener(std::string_view path, Engine::Callback<> listener) const;
};

} // namespace QZFrame
