/*
 * Keeps a single spinner view, created on first request and reached through a static reference, so
 * all callers show and hide the same one. While it is shown, each update turns its image by a
 * fixed step.
 */
#include "frame/dialogs/QZTcpRelinkLoading.h"

#include "frame/QZEntry.h"
#include "frame/dialogs/DialogSource.h"
#include "frame/lang/CommonLanConst.h"
#include "frame/lang/LanguageMgr.h"
#include "frame/ui/UIMgr.h"

#include <cmath>

namespace QZFrame
{
namespace
{

constexpr float DegreesPerFrame = -5;

} // namespace

QZTcpRelinkLoading& QZTcpRelinkLoading::Instance()
{
    if (!_instance)
    {
        const DialogSource source(QZEntry::UI->GetLayer(UILayerType::Top), nullptr, "Prefabs/P_QZTcpRelinkLoading");
        _instance = source.Instantiate().Add<QZTcpRelinkLoading>();
        // A new view starts hidden, so asking for the instance alone shows nothing.
        _instance->Close();
    }
    return *_instance;
}

void QZTcpRelinkLoading::Show()
{
    GetObject().SetActive(true);
    GetObject().MoveToFront();
    // Not at creation, which may come before the language is known.
    SetText("Label", QZEntry::Lang->GetCommon(CommonLanConst::Waiting));
}

void QZTcpRelinkLoading::Close()
{
    GetObject().SetActive(false);
}

void QZTcpRelinkLoading::OnUpdate()
{
    Engine::Object& loading = At("Loading");
    // The remainder keeps the angle within one turn: from -358 the sum is -363, which is stored as
    // -3.
    loading.SetLocalRotation(std::fmod(loading.LocalRotation() + DegreesPerFrame, 360.0f));
}

} // namespace QZFrame
