/*
 * Plays billiard shots on a simulated table and checks where the balls go, when contacts are
 * reported and what a circle cast sees. Balls, table and rack come from shared helpers, and tests
 * reuse the balls by placing them anew with a fresh velocity. Random shots cover accuracy and
 * containment, while exact comparison of final positions covers determinism. One step lasts a
 * sixtieth of a second, which the frame counts rely on.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

constexpr float Radius = 0.175f;
constexpr float FullSpeed = 17.7f;

// Turns an angle, counted from the x axis towards y, into a vector of length one; 90 gives (0, 1).
Vec2 Heading(float degrees)
{
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

struct ContactLog : Component, ContactHandler
{
    void OnContactStart(Collider&) override
    {
        // The event is stored before the object switches itself off, so the log shows the contact
        // that caused it.
        events.push_back("start");
        if (vanishes)
            GetObject().SetActive(false);
    }
    void OnContactEnd(Collider&) override { events.push_back("end"); }

    std::vector<std::string> events;
    bool vanishes = false;
};

class PhysicsTest : public Testing::EngineTest
{
protected:
    PhysicsTest() { Use<Physics>().SetBounceThreshold(0.01f); }

    static Object& Ball(Vec2 position)
    {
        Object& ball = Make(R"(<Object><Body drag="1"/><CircleCollider radius="0.175" bounce="0.95"/></Object>)");
        ball.SetWorldPosition(position);
        return ball;
    }

    // Four edges closed into a loop, 4 wide and 7.2 high around the origin.
    static void Table()
    {
        Make(R"(<Object><EdgeCollider points="-2 -3.6, 2 -3.6, 2 3.6, -2 3.6" loop="true" bounce="0.8"/></Object>)");
    }

    /// The cue ball, then the triangle.
    static std::vector<Vec2> Rack()
    {
        std::vector<Vec2> places{{0, -1.8f}};
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k <= row; ++k)
                places.push_back(Vec2(0, 1.1f) + Vec2(k - row * 0.5f, row * 0.8660254f) * (2 * Radius));
        return places;
    }

    // Sets the velocity too, at rest by default, so that no motion from an earlier shot carries
    // over.
    static void Place(Object& ball, Vec2 position, Vec2 velocity = Vec2(0))
    {
        ball.SetWorldPosition(position);
        ball.Require<Body>().SetVelocity(velocity);
    }
};

TEST_F(PhysicsTest, AStruckBallLeavesAlongTheLineThatTheCastPredicts)
{
    Object& cue = Ball({0, 0});
    Object& target = Ball({1, 0});
    float worst = 0;
    for (int shot = 0; shot < 2000; ++shot)
    {
        const float aim = Random::Between(0, 360);
        const float speed = Random::Between(1, FullSpeed);
        const Vec2 start(Random::Between(-1, 1), Random::Between(-2, 2));
        // Where the cue ball's centre should be at the moment of impact. Drag slows the ball, so a
        // weak shot gets a near target: at speed 2 the distance is at most 1.4.
        const Vec2 ghost = start + Heading(aim) * Random::Between(0.05f, std::min(3.0f, speed * 0.7f));
        Place(cue, start, Heading(aim) * speed);
        // One diameter from the impact point, up to 70 degrees off the aim, so the shot ranges
        // from full to thin and still hits.
        Place(target, ghost + Heading(aim + Random::Between(-70, 70)) * (2 * Radius));

        // The cast starts inside the cue ball, which would be hit at distance 0 if it were not
        // excluded.
        const auto hit = Use<Physics>().CircleCast(start, Radius, Heading(aim), {.exclude = cue.Get<Collider>()});
        ASSERT_TRUE(hit);
        // Stops at the first frame in which the target moves, before anything else can change its
        // direction.
        for (int frame = 0; frame < 120 && target.Require<Body>().Velocity() == Vec2(0); ++frame)
            Step();
        const Vec2 left = Normalized(target.Require<Body>().Velocity());
        ASSERT_NE(left, Vec2(0)) << "shot " << shot << " passed through";
        // The reversed normal points from the impact point to the target's centre. The arc tangent
        // of cross and dot gives the angle between that line and the real path, and the largest
        // one is kept.
        worst = std::max(worst, std::abs(ToDegrees(std::atan2(Cross(-hit->normal, left), Dot(-hit->normal, left)))));
    }
    EXPECT_LT(worst, 0.5f);
}

TEST_F(PhysicsTest, BreaksSpreadTheRackAndNoBallLeavesTheTable)
{
    Table();
    const std::vector<Vec2> rack = Rack();
    std::vector<Object*> balls;
    for (const Vec2 place : rack)
        balls.push_back(&Ball(place));

    int scattered = 0;
    for (int shot = 0; shot < 200; ++shot)
    {
        // The cue ball, first in the rack, is shot upwards within three degrees of straight; the
        // others start at rest.
        for (size_t i = 0; i < balls.size(); ++i)
            Place(*balls[i], rack[i], i == 0 ? Heading(Random::Between(87, 93)) * FullSpeed : Vec2(0));
        Step(120);
        for (size_t i = 0; i < balls.size(); ++i)
        {
            ASSERT_TRUE((Rect{{-2, -3.6f}, {2, 3.6f}}.Contains(balls[i]->WorldPosition()))) << "break " << shot;
            // Adds one for a ball that ended more than a diameter from its place.
            scattered += Distance(balls[i]->WorldPosition(), rack[i]) > 2 * Radius;
        }
    }
    // On average more than 11 of the 16 balls must have moved away in a break.
    EXPECT_GT(scattered, 200 * 11);
}

TEST_F(PhysicsTest, AShotDependsOnNeitherFrameRateNorOrderOfCreation)
{
    const auto play = [&](int framesPerSecond, bool backwards) {
        Restart(DefaultOptions());
        // The restart begins a new run, so the constructor's setting has to be made again.
        Use<Physics>().SetBounceThreshold(0.01f);
        Table();
        const std::vector<Vec2> rack = Rack();
        std::vector<Object*> balls(rack.size());
        for (size_t n = 0; n < rack.size(); ++n)
        {
            // Only the order of creation is reversed. A ball keeps its index, so the returned
            // places can be compared one by one.
            const size_t i = backwards ? rack.size() - 1 - n : n;
            balls[i] = &Ball(rack[i]);
        }
        balls[0]->Require<Body>().AddForce(Heading(90.5f) * 1000.0f);
        // Four seconds at either rate; at 30 frames a second, a frame has to cover two steps.
        for (int frame = 0; frame < 4 * framesPerSecond; ++frame)
            runtime->Frame(1.0 / framesPerSecond);

        std::vector<Vec2> places;
        for (const Object* ball : balls)
            places.push_back(ball->WorldPosition());
        return places;
    };
    const std::vector<Vec2> reference = play(60, false);
    // Guards the comparisons below, which would also hold if nothing had moved.
    EXPECT_NE(reference, Rack());
    EXPECT_EQ(play(30, false), reference);
    EXPECT_EQ(play(60, true), reference);
}

TEST_F(PhysicsTest, AForceActsForOneStep)
{
    Body& body = Ball({0, 0}).Require<Body>();
    body.SetDrag(0);
    body.AddForce({600, 0});
    body.SetVelocity({1, 0});
    Step(5);
    // A force of 600 over one sixtieth of a second adds 10 to the speed of 1. Setting the velocity
    // did not discard the waiting force, and acting in all five steps it would have given 51.
    EXPECT_NEAR(body.Velocity().x, 11, 1e-3);
}

TEST_F(PhysicsTest, OnlyPushesAreContacts)
{
    Object& cue = Ball({0, 0});
    Object& other = Ball({3, 0});
    Ball({0, 9}).Require<Body>().SetVelocity({0, 5}); // Keeps the simulation running.
    const auto& cueEvents = cue.Add<ContactLog>().events;
    ContactLog& otherLog = other.Add<ContactLog>();

    // At 0.349 the balls overlap slightly, since they touch at 0.35. Being put there at rest,
    // taken away and put back must report nothing.
    for (const float x : {0.349f, 3.0f, 0.349f})
    {
        Place(other, {x, 0});
        Step(3);
    }
    EXPECT_THAT(cueEvents, ElementsAre());

    cue.Require<Body>().SetVelocity({5, 0});
    Step(10);
    EXPECT_THAT(cueEvents, ElementsAre("start", "end"));
    EXPECT_THAT(otherLog.events, ElementsAre("start", "end"));

    otherLog.vanishes = true;
    Place(other, {1, 0});
    Place(cue, {0, 0}, {5, 0});
    Step(30);
    EXPECT_FALSE(other.IsActive());
    // The other ball vanished inside its own start event, yet the cue ball still hears the end.
    EXPECT_THAT(cueEvents, ElementsAre("start", "end", "start", "end"));
}

TEST_F(PhysicsTest, CastsSeeTheTableAsItIsNow)
{
    Table();
    Object& ball = Ball({0, 2});
    const auto cast = [](CastFilter filter = {}) { return Use<Physics>().CircleCast({0, 0}, Radius, {0, 3}, filter); };

    // No step runs between a move and the next cast, so the cast has to pick up the change itself.
    ball.SetWorldPosition({0, 1});
    // The centres are 1 apart and touch at 0.35, which leaves 0.65. The direction has length 3, so
    // it does not scale the distance.
    EXPECT_NEAR(cast()->distance, 0.65f, 1e-5);
    ball.SetWorldPosition({0.2f, 0});
    // Only 0.2 from the start, the ball already overlaps the circle.
    EXPECT_EQ(cast()->distance, 0);
    EXPECT_EQ(cast({.exclude = ball.Get<Collider>()})->normal, Vec2(0, -1));
    ball.SetActive(false);
    EXPECT_NEAR(cast()->point.y, 3.6f, 1e-5);
    EXPECT_FALSE(cast({.layers = 2}));
}

} // namespace
