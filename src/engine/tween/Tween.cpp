/*
 * Builds tweens and sequences as tracks in the TweenPlayer's list. A Tween holds only a weak
 * handle to its track, so it can be copied or thrown away freely, and calls on it do nothing once
 * the track is gone. The factories reduce a property to a getter, a setter and an end value, and
 * the chained calls then write single fields of the track. A Sequence is a track too, with other
 * tracks as its steps, sorted by their start.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Object.h"
#include "engine/tween/TweenTrack.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

std::shared_ptr<TweenTrack> StartTrack(std::shared_ptr<const Owner::Life> target)
{
    auto track = std::make_shared<TweenTrack>();
    track->target = std::move(target);
    // The list holds the track strongly, which keeps it in being after the caller has dropped the
    // handle.
    Use<TweenPlayer>().Tracks.push_back(track);
    return track;
}

template <class Field, class Value>
void Set(const std::weak_ptr<TweenTrack>& handle, Field TweenTrack::* field, Value&& value)
{
    if (const auto track = handle.lock())
        (*track).*field = std::forward<Value>(value);
}

template <class Value>
Tween OfProperty(Object& object, Value (Object::*get)() const, void (Object::*set)(Value), Value end, float seconds)
{
    // Both functions hold a bare pointer to the object, so the object must also be the target
    // whose life the track records.
    return Tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, seconds);
}

Tween AlongAxis(Object& object, int axis, float end, float seconds)
{
    const auto set = [&object, axis](float value) {
        // Reads the position afresh for each value, so that something else can move the other axis
        // at the same time.
        Vec2 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return Tween::To(object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, seconds);
}

void AddStep(TweenTrack& sequence, float start, std::shared_ptr<TweenTrack> step)
{
    if (!step)
        return;
    step->inSequence = true;
    // The step's length is read as it is added, so its delay and loops should be set before that.
    // A step of 2 seconds at 0.5 stretches a sequence of 1 second to 2.5.
    sequence.duration = std::max(sequence.duration, start + step->TotalSeconds());
    // Steps with the same start stay in the order in which they were added.
    const auto place = std::ranges::upper_bound(sequence.steps, start, {}, &TweenTrack::Step::start);
    sequence.steps.insert(place, {start, std::move(step)});
}

} // namespace

Tween::Tween(const Owner& target, float seconds, std::function<std::function<void(float)>()> begin)
{
    const auto track = StartTrack(target.GetLife());
    // Also turns a duration that is not a number into 0.
    track->duration = seconds > 0 ? seconds : 0;
    track->begin = std::move(begin);
    _track = track;
}

Tween Tween::Number(const Owner& target, float from, float to, float seconds, std::function<void(float)> set)
{
    // The getter returns the fixed number, so no property is read at the start.
    return To(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::After(const Owner& target, float seconds, Action action)
{
    // With nothing to animate, the tween is a plain wait. The returned reference is copied before
    // the temporary ends, and the copy points to the same track.
    return Tween(target, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::MoveWorld(Object& object, Vec2 end, float seconds)
{
    return OfProperty(object, &Object::WorldPosition, &Object::SetWorldPosition, end, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec2 end, float seconds)
{
    return OfProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, end, seconds);
}

Tween Tween::MoveLocalY(Object& object, float end, float seconds)
{
    return AlongAxis(object, 1, end, seconds);
}

Tween Tween::Scale(Object& object, Vec2 end, float seconds)
{
    return OfProperty<Vec2>(object, &Object::LocalScale, &Object::SetLocalScale, end, seconds);
}

Tween Tween::Rotate(Object& object, float endDegrees, float seconds)
{
    return OfProperty(object, &Object::LocalRotation, &Object::SetLocalRotation, endDegrees, seconds);
}

void Tween::KillAll(const Owner& target)
{
    for (const auto& track : Use<TweenPlayer>().Tracks)
        track->KillAll(target.GetLife().get());
}

const Tween& Tween::Eased(Ease ease) const
{
    Set(_track, &TweenTrack::ease, ease);
    return *this;
}

const Tween& Tween::Delayed(float seconds) const
{
    Set(_track, &TweenTrack::delay, seconds);
    return *this;
}

const Tween& Tween::Loop(int times) const
{
    // A negative count means without end, and 0 is raised to 1.
    Set(_track, &TweenTrack::loops, times < 0 ? Forever : std::max(times, 1));
    return *this;
}

const Tween& Tween::PingPong(int times) const
{
    Set(_track, &TweenTrack::pingPong, true);
    // Sets the count as well, so it overrides an earlier call of Loop.
    return Loop(times);
}

const Tween& Tween::OwnedBy(const Owner& owner) const
{
    Set(_track, &TweenTrack::owner, owner.GetLife());
    return *this;
}

const Tween& Tween::OnStart(Action action) const
{
    Set(_track, &TweenTrack::onStart, std::move(action));
    return *this;
}

const Tween& Tween::OnUpdate(Action action) const
{
    Set(_track, &TweenTrack::onUpdate, std::move(action));
    return *this;
}

const Tween& Tween::OnComplete(Action action) const
{
    Set(_track, &TweenTrack::onComplete, std::move(action));
    return *this;
}

void Tween::Pause() const
{
    Set(_track, &TweenTrack::paused, true);
}

void Tween::Resume() const
{
    Set(_track, &TweenTrack::paused, false);
}

void Tween::Kill() const
{
    // Only marks the track; it is not taken out of the player's list here.
    Set(_track, &TweenTrack::killed, true);
}

bool Tween::IsAlive() const
{
    const auto track = _track.lock();
    return track && track->IsAlive();
}

Sequence::Sequence(const Owner& target)
{
    _track = StartTrack(target.GetLife());
}

const Sequence& Sequence::Append(const Tween& step) const
{
    // Moves the mark to the present end, where Join then puts the step. With the duration at 1, a
    // step of 2 seconds starts at 1 and ends at 3, and further joined steps start at 1 too.
    if (const auto track = _track.lock())
        track->lastAppendedAt = track->duration;
    return Join(step);
}

const Sequence& Sequence::Join(const Tween& step) const
{
    const auto track = _track.lock();
    return track ? Insert(track->lastAppendedAt, step) : *this;
}

const Sequence& Sequence::Insert(float atSeconds, const Tween& step) const
{
    // Leaves the mark alone, so a later Join still lines up with the last appended step. A tween
    // whose track is gone adds nothing.
    if (const auto track = _track.lock())
        AddStep(*track, atSeconds, step._track.lock());
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const
{
    // The mark gets the old end: after an interval of 0.5 from 1, a joined step starts with the
    // interval at 1, and an appended one after it at 1.5.
    if (const auto track = _track.lock())
        track->lastAppendedAt = std::exchange(track->duration, track->duration + seconds);
    return *this;
}

const Sequence& Sequence::AppendCallback(Action action) const
{
    const auto track = _track.lock();
    // The mark does not move, so a Join after a callback starts with the step before it.
    return track ? InsertCallback(track->duration, std::move(action)) : *this;
}

const Sequence& Sequence::InsertCallback(float atSeconds, Action action) const
{
    if (const auto track = _track.lock())
    {
        // A callback is a track of its own that has nothing but a completion action, and it shares
        // the sequence's target.
        const auto step = StartTrack(track->target);
        step->onComplete = std::move(action);
        AddStep(*track, atSeconds, step);
    }
    return *this;
}

} // namespace Engine
