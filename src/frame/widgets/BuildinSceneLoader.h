#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// For a control that leads to a built-in scene.
class BuildinSceneLoader : public Engine::Component
{
public:
    void Load(int sceneIndex) { Engine::Use<Engine::Scenes>().Load(sceneIndex); }
};
