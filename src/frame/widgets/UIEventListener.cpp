/*
 * Passes pointer events on to replaceable callbacks. The lock holds back clicks and presses only;
 * the other events go straight through Relay. An animated click reaches its callback only after
 * the dip has finished.
 */
#include "frame/widgets/UIEventListener.h"

#include "engine/content/Attributes.h"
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

void UIEventListener::Configure(const Engine::Attributes& attributes)
{
    isLockClick = attributes.Flag("isLockClick");
    isShowAni = attributes.Flag("isShowAni");
}

void UIEventListener::SetClickLock(bool lock)
{
    isLockClick = lock;
    // Unlocking sets the default colour, not one remembered from before the lock.
    if (auto* image = GetObject().Get<Engine::Image>())
        image->SetColor(lock ? Grey : Engine::Color{});
}

void UIEventListener::OnClick(const Engine::PointerEvent& /*event*/)
{
    if (isLockClick || !onClick)
        return;
    if (!isShowAni)
    {
        Relay(onClick);
        return;
    }
    // Down to 0.9 and back to 1 takes 0.04 seconds each way, so the callback runs about 0.08
    // seconds after the click.
    Engine::Sequence(GetObject())
        .Append(Engine::Tween::Scale(GetObject(), Engine::Vec2(DipScale), DipSeconds))
        .Append(Engine::Tween::Scale(GetObject(), Engine::Vec2(1), DipSeconds))
        .OnComplete([this] { Relay(onClick); });
}

void UIEventListener::OnPointerDown(const Engine::PointerEvent& /*event*/)
{
    if (!isLockClick)
        Relay(onDown);
}

void UIEventListener::OnDestroy()
{
    // The dip's completion captures this component and must not outlive it.
    Engine::Tween::KillAll(GetObject());
}

void UIEventListener::Relay(const Engine::Callback<Engine::Object&>& callback) const
{
    // A copy, for the callback may replace itself.
    const Engine::Callback<Engine::Object&> kept = callback;
    kept(GetObject());
}
