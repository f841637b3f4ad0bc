/*
 * Shows the updater's state on screen. The widgets are looked up when the screen is created, and
 * on start the screen's view becomes the updater's listener, so the updater's calls write straight
 * into those widgets.
 */
#include "assets/view/UpdateScreen.h"

#include "assets/update/Updater.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace QZFrame::AssetBundlesTool
{

void UpdateScreen::OnCreate()
{
    const Engine::Object& object = GetObject();
    view.version = object.At<Engine::Text>("Version");
    view.progressBar = object.At<Engine::Slider>("ProgressBar");
    view.progressText = object.At<Engine::Text>("ProgressText");
    view.buttonStart = object.At<Engine::Button>("ButtonStart");
}

void UpdateScreen::OnStart()
{
    view.version->SetText("APP: 4.0\nRES：1");
    // Without an updater in the world, the screen keeps the placeholder version text and the
    // button stays unconnected.
    if (Updater* updater = Engine::Use<Engine::World>().FindComponent<Updater>())
    {
        updater->SetListener(view);
        view.buttonStart->Clicked.Add(updater, &Updater::StartUpdate);
    }
}

void UpdateScreen::View::OnStart()
{
    // The button stays hidden until OnClear shows it again.
    buttonStart->GetObject().SetActive(false);
}

void UpdateScreen::View::OnMessage(const std::string& msg)
{
    progressText->SetText(msg);
}

void UpdateScreen::View::OnProgress(float progress)
{
    progressBar->SetValue(progress);
}

void UpdateScreen::View::OnVersion(const std::string& ver)
{
    version->SetText("APP: 4.0\nRES: " + ver);
}

void UpdateScreen::View::OnClear()
{
    buttonStart->GetObject().SetActive(true);
}

} // namespace QZFrame::AssetBundlesTool
