#include "frame/widgets/UIEventListener.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace
{

constexpr float DipScale = 0.9f;
constexpr float DipSeconds = 0.04f;
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f};

} // namespace

UIEventListener& UIEventListener::Get(Engine::Object& go)
{
    return go.GetOrAdd<UIEventListener>();
}

void UIEventListener::SetClickLock(bool lock)
{
    _isLockClick = lock;
    if (auto* image = GetObject().Get<Engine::Image>())
        image->SetColor(lock ? Grey : Engine::Color{});
}

void UIEventListener::OnClick(const Engine::PointerEvent& /*event*/)
{
    if (_isLockClick || !onClick)
        return;
    if (!_isShowAni)
    {
        Relay(onClick);
        return;
    }
    Engine::Sequence(GetObject())
        .Append(Engine::Tween::Scale(GetObject(), Engine::Vec2(DipScale), DipSeconds))
        .Append(Engine::Tween::Scale(GetObject(), Engine::Vec2(1), DipSeconds))
        .OnComplete([this] { Relay(onClick); });
}

void UIEventListener::OnPointerDown(const Engine::PointerEvent& /*event*/)
{
    if (!_isLockClick)
        Relay(onDown);
}

void UIEventListener::OnDestroy()
{
    Engine::Tween::KillAll(GetObject());
}

void UIEventListener::Relay(const Engine::Callback<Engine::Object&>& callback) const
{
    // A copy, for the callback may replace itself.
    const Engine::Callback<Engine::Object&> kept = callback;
    kept(GetObject());
}
