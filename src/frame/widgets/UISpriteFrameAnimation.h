#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine
{
class Sprite;
}

namespace QZFrame
{

/// Flips through sprites in the image of its object, each at its own size.
class UISpriteFrameAnimation : public Engine::Component
{
public:
    enum class FrameModel
    {
        FPS,
        Interval
    };

    /// `frames` (sprite names between spaces), `fps` or `interval`, `autoPlay`, `loop`.
    void Configure(const Engine::Attributes& attributes) override;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void SetSpriteFrames(std::vector<std::shared_ptr<Engine::Sprite>> list) { SpriteFrames = std::move(list); }
    /// `value` is frames a second, or seconds a frame.
    void SetModel(FrameModel model, float value);
    void SetLoop(bool isLoop) { Loop = isLoop; }
    /// Seconds a frame.
    float GetTargetDelay() const { return Model == FrameModel::Interval ? Interval : 1 / FPS; }

    void Play() { IsPlaying = Foward = true; }
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    /// Both go back to the first frame.
    void Stop();
    void Rewind();
    /// Ignores an index that has no frame.
    void SetSprite(int idx);

    std::vector<std::shared_ptr<Engine::Sprite>> SpriteFrames;
    FrameModel Model = FrameModel::FPS;
    float FPS = 5;
    float Interval = 1;
    bool AutoPlay = false;
    bool Loop = false;
    bool IsPlaying = false;
    bool Foward = true;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int _curFrame = 0;
    /// Seconds for which the frame has shown.
    float _delta = 0;
};

} // namespace QZFrame
