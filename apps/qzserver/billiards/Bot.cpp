#include "qzserver/billiards/Bot.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <optional>

namespace QZServer::Billiards
{
namespace
{

constexpr double Diameter = 2 * BallRadius;
/// Full power adds this to the speed of 1 that every strike has. Drag takes one unit of speed for each unit rolled.
constexpr double FullSpeed = 20.8;
constexpr double SpeedAtPocket = 2;
constexpr double ThinnestCut = 0.3;      ///< As a cosine.
constexpr double NarrowestOpening = 0.7; ///< The cosine between a ball's path and the way that the pocket faces.
constexpr int NoBall = 0;

// Plans compete by cost: about the factor by which a pot magnifies an error of aim, or one of these.
constexpr double ScratchCost = 60;
constexpr double PlainHitCost = 100;
constexpr double BankCost = 200;
constexpr double BlockedCost = 300;

struct Plan
{
    Point direction;
    double speed = 0;
    double cost = 0;
};

double DistanceToPath(Point point, Point from, Point to)
{
    const Point path = to - from;
    const double along = std::clamp(glm::dot(point - from, path) / std::max(glm::dot(path, path), 1e-9), 0.0, 1.0);
    return glm::distance(point, from + path * along);
}

/// Whether a ball can roll from here to there. Neighbours that it rolls away from are not in its way.
bool IsClear(const Layout& balls, Point from, Point to, int except)
{
    return std::ranges::none_of(balls, [&](const auto& ball) {
        return ball.first != except && glm::dot(ball.second - from, to - from) > 0 &&
               DistanceToPath(ball.second, from, to) < Diameter + 0.02;
    });
}

bool PassesPocket(Point from, Point to)
{
    return std::ranges::any_of(Pockets,
                               [&](const Pocket& pocket) { return DistanceToPath(pocket.mouth, from, to) < 0.22; });
}

std::optional<Plan> PlanPot(const Layout& balls, Point cueBall, int target, const Pocket& pocket)
{
    const Point ball = balls.at(target);
    const double toPocket = glm::distance(ball, pocket.mouth);
    const Point line = toPocket > 0.01 ? (pocket.mouth - ball) / toPocket : pocket.facing;
    const Point ghost = ball - line * Diameter; // Where the cue ball must be as the two touch.
    const double toGhost = std::max(glm::distance(cueBall, ghost), 1e-6);
    const Point aim = (ghost - cueBall) / toGhost;
    const double cut = glm::dot(aim, line);
    const double opening = glm::dot(line, pocket.facing);
    if (cut < ThinnestCut || opening < NarrowestOpening || !IsOnCloth(ghost, BallRadius - 0.02) ||
        !IsClear(balls, ball, pocket.mouth, target) || !IsClear(balls, cueBall, ghost, target))
        return std::nullopt;

    // Without spin the cue ball goes on at a right angle to the line, with what speed it does not hand over.
    const double speedAtGhost = (toPocket + SpeedAtPocket) / cut;
    const bool scratches = PassesPocket(ghost, ghost + (aim - line * cut) * speedAtGhost);
    const double cost = (toGhost + 0.5) * (toPocket + 0.5) / (cut * cut * opening);
    return Plan{aim, speedAtGhost + toGhost, std::min(cost, PlainHitCost / 2) + (scratches ? ScratchCost : 0)};
}

/// Off the cushion on which the coordinate `axis` of a touching ball is `at`.
std::optional<Plan> PlanBank(const Layout& balls, Point cueBall, int target, int axis, double at)
{
    // A cushion returns 0.8 of the speed towards it, so the ball's mirror image lies that much further behind it.
    const Point ball = balls.at(target);
    Point image = ball;
    image[axis] = at + (at - ball[axis]) / 0.8;
    if (std::abs(at - cueBall[axis]) < 0.05 || std::abs(at - ball[axis]) < 0.05)
        return std::nullopt;
    const Point bounce = cueBall + (image - cueBall) * ((at - cueBall[axis]) / (image[axis] - cueBall[axis]));
    const bool meetsJaw =
        std::ranges::any_of(Pockets, [&](const Pocket& pocket) { return glm::distance(pocket.mouth, bounce) < 0.5; });
    if (meetsJaw || !IsClear(balls, cueBall, bounce, NoBall) || !IsClear(balls, bounce, ball, target))
        return std::nullopt;
    const double length = glm::distance(cueBall, image);
    return Plan{(image - cueBall) / length, length + 4, BankCost + length};
}

Plan BestPlan(const std::vector<int>& targets, const Layout& balls, Point cueBall)
{
    Plan best{{0, 1}, FullSpeed, 2 * BlockedCost};
    const auto consider = [&](const std::optional<Plan>& plan) {
        if (plan && plan->cost < best.cost)
            best = *plan;
    };
    for (const int target : targets)
    {
        for (const Pocket& pocket : Pockets)
            consider(PlanPot(balls, cueBall, target, pocket));
        if (best.cost < PlainHitCost)
            continue;

        const Point ball = balls.at(target);
        const double length = std::max(glm::distance(cueBall, ball), Diameter);
        const Point aim = (ball - cueBall) / length;
        const bool isOpen = IsClear(balls, cueBall, ball - aim * Diameter, target);
        consider(Plan{aim, length + 8, (isOpen ? PlainHitCost : BlockedCost) + length});
        for (const int axis : {0, 1})
            for (const double at : {ClothMin[axis] + BallRadius, ClothMax[axis] - BallRadius})
                consider(PlanBank(balls, cueBall, target, axis, at));
    }
    return best;
}

/// By the clients' own test, which keeps a square around each ball free.
bool IsFree(const Layout& balls, Point spot)
{
    return std::ranges::none_of(balls, [&](const auto& ball) {
        return std::max(std::abs(ball.second.x - spot.x), std::abs(ball.second.y - spot.y)) < Diameter + 0.05;
    });
}

} // namespace

Shot ChooseShot(const Match& match, const Layout& balls, Point cueBall)
{
    const Plan plan = BestPlan(Targets(match), balls, cueBall);
    return {.angle = 180 - glm::degrees(std::atan2(plan.direction.x, plan.direction.y)),
            .power = match.isRacked ? 1 : std::clamp((plan.speed - 1) / FullSpeed, 0.05, 1.0)};
}

Point ChooseSpot(const Match& match, const Layout& balls)
{
    constexpr double Grid = 0.25;
    constexpr Point Corner{-1.5, ClothMin.y + 0.4};
    const std::vector<int> targets = Targets(match);

    Point best = BreakSpot;
    double bestCost = 3 * BlockedCost;
    for (Point row = Corner; IsOnCloth(row, 0.3) && !(match.isRacked && row.y > BreakLine); row.y += Grid)
        for (Point spot = row; IsOnCloth(spot, 0.3); spot.x += Grid)
        {
            if (!IsFree(balls, spot))
                continue;
            if (const double cost = BestPlan(targets, balls, spot).cost; cost < bestCost)
            {
                best = spot;
                bestCost = cost;
            }
        }
    return best;
}

} // namespace QZServer::Billiards
