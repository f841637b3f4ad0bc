/*
 * Plays keyframed tracks on an object and its descendants. Configure turns each track element into
 * a path, a setter function and a curve. While the clip plays, each update advances one shared
 * time, wraps or stops it at the clip's length, and has Show write every curve's value at that
 * time through its setter.
 */
#include "engine/tween/Animation.h"

#include "engine/content/Attributes.h"
#include "engine/core/Time.h"
#include "engine/render/Sphere.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine
{
namespace
{

void Roll(Sphere& sphere, float degrees)
{
    sphere.SetEuler({sphere.Euler().x, degrees, sphere.Euler().z});
}

} // namespace

void Animation::Configure(const Attributes& attributes)
{
    _autoplay = attributes.Flag("autoplay");
    _loop = attributes.Flag("loop");
    for (const Attributes& element : attributes.Children("Track"))
    {
        Track track{.path = element.Text("path"), .curve = Curve::Read(element, "keys", {})};
        // Setters for one axis read the other axis back from the object, so that tracks for x and
        // y can run side by side on it.
        track.set = element.Choice<Setter>(
            "property", nullptr,
            {{"x", [](Object& o, float x) { o.SetAnchoredPosition({x, o.AnchoredPosition().y}); }},
             {"y", [](Object& o, float y) { o.SetAnchoredPosition({o.AnchoredPosition().x, y}); }},
             {"scale", [](Object& o, float scale) { o.SetLocalScale(scale); }},
             {"scaleX", [](Object& o, float x) { o.SetLocalScale({x, o.LocalScale().y}); }},
             {"scaleY", [](Object& o, float y) { o.SetLocalScale({o.LocalScale().x, y}); }},
             {"rotation", [](Object& o, float degrees) { o.SetLocalRotation(degrees); }},
             {"roll", [](Object& o, float degrees) { Roll(o.Require<Sphere>(), degrees); }},
             {"alpha", [](Object& o, float alpha) { o.Require<Fadable>().SetAlpha(alpha); }},
             {"active", [](Object& o, float active) { o.SetActive(active >= 0.5f); }}});
        track.curve.ease = element.Choice("ease", Ease::Linear,
                                          {{"linear", Ease::Linear},
                                           {"in", Ease::InQuad},
                                           {"out", Ease::OutQuad},
                                           {"smooth", Ease::InOutSine},
                                           {"back", Ease::OutBack},
                                           {"bounce", Ease::OutBounce}});
        // Length takes the last key of each track, so a track without keys cannot be played.
        if (!track.set || track.curve.keys.empty())
            element.Refuse(track.set ? "keys" : "property", "given");
        _tracks.push_back(std::move(track));
    }
}

void Animation::Play()
{
    _playing = true;
    _time = 0;
    // Applies the first values at once, without waiting for the next update.
    Show();
}

float Animation::Length() const
{
    float length = 0;
    for (const Track& track : _tracks)
        length = std::max(length, track.curve.keys.back().at);
    return length;
}

void Animation::OnEnable()
{
    if (_autoplay)
        Play();
}

void Animation::OnUpdate()
{
    if (!_playing)
        return;
    _time += Time::Delta();
    // A loop carries the excess over: at 0.85 in a clip of 0.8 it goes on from 0.05. Otherwise the
    // time is set to the length itself, so that the last keys are shown exactly. A clip of no
    // length does not loop, as the remainder of a division by zero is not a number.
    if (const float length = Length(); _time >= length)
    {
        _playing = _loop && length > 0;
        _time = _playing ? std::fmod(_time, length) : length;
    }
    Show();
}

void Animation::Show()
{
    // Tracks are applied in the order of their elements, so the later of two on the same property
    // wins.
    for (const Track& track : _tracks)
        track.set(track.path.empty() ? GetObject() : GetObject().At(track.path), track.curve.Evaluate(_time));
}

} // namespace Engine
