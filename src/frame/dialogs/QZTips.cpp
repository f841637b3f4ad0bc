/*
 * Shows short messages that go away by themselves, using a pool of views. Showing takes an idle
 * view from the pool or creates one, and a timer on that view hides it and puts it back. The pool
 * therefore grows only when more toasts overlap than before.
 */
#include "frame/dialogs/QZTips.h"

#include "engine/core/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "frame/dialogs/DialogSource.h"

namespace QZFrame
{
namespace
{

constexpr float ToastSeconds = 1;

struct Toasts
{
    DialogSource source;
    std::vector<Engine::Ref<Tip>> listTips;
};

} // namespace

void Tip::Show(const std::string& content)
{
    SetText("BgTop/LabTips", content);
    auto& group = At<Engine::Group>("");
    // A timer left from an earlier showing would hide the new text too soon.
    Engine::Tween::KillAll(group);
    Engine::Tween::KillAll(GetObject());
    group.SetAlpha(1);
    Engine::Tween::After(group, ToastSeconds, [this] { QZTips::PutTips(*this); });
}

void QZTips::Init(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab)
{
    Engine::Use<Toasts>().source = {parent, std::move(prefab), "Prefabs/P_QZTips"};
}

void QZTips::Show(const std::string& content)
{
    Toasts& toasts = Engine::Use<Toasts>();
    if (toasts.listTips.empty())
        toasts.listTips.emplace_back(toasts.source.Instantiate().Add<Tip>());

    Tip& tip = *toasts.listTips.back();
    toasts.listTips.pop_back();
    toasts.source.Present(tip.GetObject());
    tip.Show(content);
}

void QZTips::PutTips(Tip& tip)
{
    // An inactive view is already in the pool; adding it twice would let two toasts share one
    // view.
    if (!tip.GetObject().IsActive())
        return;
    tip.GetObject().SetActive(false);
    Engine::Use<Toasts>().listTips.emplace_back(tip);
}

void QZTips::Dispose()
{
    Engine::Use<Toasts>().listTips.clear();
}

} // namespace QZFrame
