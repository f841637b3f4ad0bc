#include "frame/Components.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Services.h"
#include "frame/GlobalData.h"
#include "frame/log/QZLog.h"
#include "frame/widgets/BuildinSceneLoader.h"
#include "frame/widgets/ScrollView.h"

namespace QZFrame
{

void RegisterComponents()
{
    GlobalData::Reset();
    QZLog::EnableLog = true;
    QZLog::EnableLogTime = true;

    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<BuildinSceneLoader>("BuildinSceneLoader");
    registry.Add<ScrollView>("ScrollView");
}

} // namespace QZFrame
