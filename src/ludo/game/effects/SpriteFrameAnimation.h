#pragma once

#include "engine/scene/Component.h"
#include "ludo/game/model/GameArgs.h"

namespace Engine
{
class Image;
class Sprite;
} // namespace Engine

namespace Ludo
{

/// Shows a run of sprites once, for a dice roll or an arrival, and hides its object afterwards.
class SpriteFrameAnimation : public Engine::Component
{
public:
    std::optional<GameMovieArgs> movieArgs;

    void PlayMovie(const GameMovieArgs& eventArgs);
    /// Loads the frames of `movieArgs` and plays them. A run under way goes on from the frame that it has reached.
    void LoadSpriteList();
    /// Abandons the run, unannounced.
    void Stop();
    bool IsPlay() const { return !frameList.empty(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Finish();

    std::vector<std::shared_ptr<Engine::Sprite>> frameList;
    Engine::Ref<Engine::Image> _image;
    size_t FrameIndex = 0; ///< the next to show
    double timer = 0;      ///< game time at which the last was shown
};

} // namespace Ludo
