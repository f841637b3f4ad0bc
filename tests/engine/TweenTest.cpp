/*
 * Runs tweens, sequences and keyed clips by stepping whole frames, 60 to the second, and compares
 * positions with values worked out by hand. Callbacks add words to a trace, which shows whether
 * and in what order they ran.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Object.h"
#include "engine/tween/Animation.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace
{

class TweenTest : public Testing::EngineTest
{
protected:
    Tween::Action Note(const char* word)
    {
        return [this, word] { trace += word; };
    }

    Object& object = Object::Create("Object");
    std::string trace;
};

TEST_F(TweenTest, StartsAtItsFirstUpdateAndEndsExactly)
{
    // The start value is read at the first update, so the move runs from -10. Of its ten frames,
    // five lead to 0; from the position at creation it would have been 5.
    Tween::MoveLocal(object, {10, 0}, 1 / 6.0f).Eased(Ease::Linear).OnStart(Note("start ")).OnComplete(Note("done"));
    object.SetLocalPosition({-10, 0});
    EXPECT_EQ(trace, "");
    Step(5);
    EXPECT_NEAR(object.LocalPosition().x, 0, 1e-4);
    Step(5);
    EXPECT_EQ(object.LocalPosition().x, 10);
    EXPECT_EQ(trace, "start done");
}

TEST_F(TweenTest, AnEndlessSequenceLoopsAndPausesInPlace)
{
    const Sequence sequence(object);
    // One round lasts two seconds: a jump to 50, a rise to 110 with the scaling beside it, and a
    // pause.
    sequence.Append(Tween::MoveLocalY(object, 50, 0))
        .Append(Tween::MoveLocalY(object, 110, 1).Eased(Ease::Linear))
        .Join(Tween::Scale(object, Vec2(2), 0.5f))
        .AppendInterval(1)
        .AppendCallback(Note("end "))
        .InsertCallback(0.25f, Note("early "))
        .Loop();

    Step(30);
    EXPECT_NEAR(object.LocalPosition().y, 80, 1e-3);
    EXPECT_EQ(object.LocalScale(), Vec2(2));
    sequence.Pause();
    Step(500);
    sequence.Resume();
    Step(110);
    // After 140 counted frames the second round is 20 frames old, so y is 50 + 60 / 3.
    EXPECT_NEAR(object.LocalPosition().y, 70, 1e-3);
    EXPECT_EQ(trace, "early end early ");
}

TEST_F(TweenTest, KillingOrLosingTheTargetDoesNotComplete)
{
    Object& dying = Object::Create("Dying");
    const Tween killed = Tween::MoveLocal(object, {1, 1}, 1).OnComplete(Note("killed"));
    const Tween orphan = Tween::MoveLocal(dying, {1, 1}, 1).OnComplete(Note("orphan"));
    const Owner owner;
    // The sequence belongs to another owner, so it goes on to its callback although its tween
    // loses the target.
    Sequence(owner).Append(Tween::Scale(dying, Vec2(0), 1)).AppendCallback(Note("sequence"));
    // A loop of zero length must not hold up a frame.
    Tween::After(owner, 0, Note("")).Loop();

    Step(10);
    Tween::KillAll(object);
    dying.Destroy();
    Step(60);
    EXPECT_FALSE(killed.IsAlive() || orphan.IsAlive());
    EXPECT_LT(object.LocalPosition().x, 1);
    EXPECT_EQ(trace, "sequence");
}

TEST_F(TweenTest, AClipDrivesItsChildrenAndHoldsItsLastKey)
{
    Object& clip = Make(R"(<Object><Animation><Track path="C" property="scale" keys="0 1, 0.5 3, 1 2"/></Animation>
                             <Object name="C"/></Object>)");
    clip.Require<Animation>().Play();
    Step(15);
    // A quarter of a second is halfway between the keys 1 and 3.
    EXPECT_NEAR(clip.At("C").LocalScale().x, 2, 1e-3);
    Step(100);
    EXPECT_EQ(clip.At("C").LocalScale().x, 2);
    EXPECT_FALSE(clip.Require<Animation>().IsPlaying());
}

} // namespace
