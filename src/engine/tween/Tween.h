#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Engine
{

class Object;
struct TweenTrack;

/// A change over game time. It plays by itself from the next round of tweens on, and ends silently when its target
/// is gone. This is a handle: copies refer to the same tween, and dropping one does not stop it.
class Tween
{
public:
    static constexpr int Forever = -1;
    using Action = std::function<void()>;

    /// No tween; every operation on it does nothing.
    Tween() = default;

    /// `begin` runs when the tween starts, and gives the function that applies the eased progress, from 0 to 1.
    Tween(const Owner& target, float seconds, std::function<std::function<void(float)>()> begin);

    /// From what `get` answers when the tween starts, to `end`.
    template <class Value, class Get, class Set>
    static Tween To(const Owner& target, Get get, Set set, Value end, float seconds)
    {
        return Tween(target, seconds, [=] { return [=, start = Value(get())](float t) { set(Lerp(start, end, t)); }; });
    }
    static Tween Number(const Owner& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween After(const Owner& target, float seconds, Action action);

    static Tween MoveWorld(Object& object, Vec2 end, float seconds);
    static Tween MoveLocal(Object& object, Vec2 end, float seconds);
    static Tween MoveLocalY(Object& object, float end, float seconds);
    static Tween Scale(Object& object, Vec2 end, float seconds);
    static Tween Rotate(Object& object, float endDegrees, float seconds);

    /// Ends every tween of this target where it stands, without completing it.
    static void KillAll(const Owner& target);

    /// The default is `Ease::OutQuad`.
    const Tween& Eased(Ease ease) const;
    const Tween& Delayed(float seconds) const;
    /// Plays this many times in all, or `Forever`.
    const Tween& Loop(int times = Forever) const;
    /// The same with every second time played backwards. Not for sequences.
    const Tween& PingPong(int times = Forever) const;
    /// Also ends with this owner: for callbacks that use something that may go before the target.
    const Tween& OwnedBy(const Owner& owner) const;
    /// At its first update, not at its creation.
    const Tween& OnStart(Action action) const;
    const Tween& OnUpdate(Action action) const;
    const Tween& OnComplete(Action action) const;

    void Pause() const;
    void Resume() const;
    void Kill() const;
    /// Playing or paused.
    bool IsAlive() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenTrack> _track;
};

/// Tweens on one time line. A tween that is put into a sequence no longer plays by itself.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const Owner& target);

    /// After everything so far.
    const Sequence& Append(const Tween& step) const;
    /// Together with the step appended last.
    const Sequence& Join(const Tween& step) const;
    /// At a time from the start.
    const Sequence& Insert(float atSeconds, const Tween& step) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Action action) const;
    const Sequence& InsertCallback(float atSeconds, Action action) const;
};

} // namespace Engine
