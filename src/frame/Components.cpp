/*
 * Resets the frame's static settings, then enters its widget classes in the engine's component
 * registry.
 */
#include "frame/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"
#include "frame/widgets/BuildinSceneLoader.h"
#include "frame/widgets/LocalizedText.h"
#include "frame/widgets/Rotate.h"
#include "frame/widgets/ScrollView.h"
#include "frame/widgets/UIEventListener.h"
#include "frame/widgets/UISpriteFrameAnimation.h"

namespace QZFrame
{

void RegisterComponents()
{
    // Statics outlive a run, so without these three lines a second run in the same process would
    // inherit the last one's run mode and log switches.
    GlobalData::Reset();
    QZLog::EnableLog = true;
    QZLog::EnableLogTime = true;

    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    // The string is the name that templates use, so it has to stay as it is even if the class is
    // renamed.
    registry.Add<BuildinSceneLoader>("BuildinSceneLoader");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<Rotate>("Rotate");
    registry.Add<UIEventListener>("UIEventListener");
    registry.Add<UISpriteFrameAnimation>("UISpriteFrameAnimation");
}

} // namespace QZFrame
