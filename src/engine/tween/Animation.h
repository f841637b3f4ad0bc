#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Engine
{

/// A component whose opacity a clip can drive.
class Fadable
{
public:
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

/// A keyframed clip on an object and its descendants. It lasts until its last key, and stops when it is disabled.
///
///     <Animation autoplay="true" loop="true">
///       <Track path="Glow" property="alpha" keys="0 0, 0.4 1, 0.8 0" ease="smooth"/>
///     </Animation>
class Animation : public Component
{
public:
    void Configure(const Attributes& attributes) override;

    /// From the start.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Seconds.
    float Length() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

private:
    using Setter = void (*)(Object&, float);

    struct Track
    {
        std::string path;
        Setter set;
        Curve curve;
    };

    void Show();

    std::vector<Track> _tracks;
    bool _autoplay = false;
    bool _loop = false;
    bool _playing = false;
    float _time = 0;
};

} // namespace Engine
