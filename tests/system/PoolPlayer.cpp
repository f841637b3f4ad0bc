/*
 * Plays pool through the pointer, reading the balls from the objects on screen. The caller keeps
 * calling PlayIfDue, which acts only in our turn: it places a free cue ball, or picks a shot by
 * simple geometry and makes it with two drags, one to aim and one for the power. Positions are in
 * world units until PixelOf turns them into screen pixels, so the constants here hold for a
 * 750x1334 screen.
 */
#include "system/PoolPlayer.h"

#include <algorithm>
#include <optional>

namespace Testing
{
using Engine::Distance;
using Engine::Dot;
using Engine::Normalized;
using Engine::Vec2;

namespace
{
constexpr float Diameter = 0.35f;
constexpr Vec2 Screen(750, 1334);
constexpr float PixelsPerUnit = Screen.y / 10;
constexpr Vec2 TableCentre(0, -0.32f);
/// The middles of the pockets' mouths, from the table's centre.
constexpr Vec2 Pockets[] = {{-1.8f, 3.3f}, {1.8f, 3.3f}, {-1.92f, 0}, {1.92f, 0}, {-1.8f, -3.3f}, {1.8f, -3.3f}};

// The default quality lies below that of every shot considered, so the first one replaces it.
// Without any target the default stays: straight up at full power.
struct Shot
{
    Vec2 direction{0, 1};
    float power = 1;
    float quality = -1;
};

// The world's origin is the middle of the screen, and ten units fill its height: (0, 1) becomes
// (375, 800.4).
Vec2 PixelOf(Vec2 world)
{
    return Screen / 2.0f + world * PixelsPerUnit;
}

int NumberIn(const std::string& sprite)
{
    return std::stoi(sprite.substr(sprite.rfind('_') + 1));
}

/// No ball but the cue ball and the target is in the way of a ball that rolls between two points.
bool IsClear(const PoolPlayer::Table& table, Vec2 from, Vec2 to, int target)
{
    // Finds the point of the way nearest to each ball, clamped to its two ends. Centres closer
    // than one diameter mean a collision. The ends must differ, as their squared distance is a
    // divisor.
    const Vec2 way = to - from;
    return std::ranges::none_of(table, [&](const auto& ball) {
        const float along = std::clamp(Dot(ball.second - from, way) / Dot(way, way), 0.0f, 1.0f);
        return ball.first != 0 && ball.first != target && Distance(ball.second, from + way * along) < Diameter;
    });
}

/// The straightest pot, or failing that a hard hit on a target.
Shot BestShot(const PoolPlayer::Table& table, Vec2 cueBall, const std::vector<int>& targets)
{
    Shot best;
    const auto consider = [&](const Shot& shot) { best = shot.quality > best.quality ? shot : best; };
    for (const int target : targets)
    {
        const Vec2 ball = table.at(target);
        // The plain hit scores 0, or -0.5 if something is in the way. A pot scores above 0, so it
        // wins over both.
        consider({Normalized(ball - cueBall), 1, IsClear(table, cueBall, ball, target) ? 0 : -0.5f});
        for (const Vec2 mouth : Pockets)
        {
            const Vec2 pocket = TableCentre + mouth;
            const Vec2 way = Normalized(pocket - ball);
            // Where the cue ball's centre must be at the moment of contact to send the target
            // along this way.
            const Vec2 ghost = ball - way * Diameter;
            // The cosine of the cut angle: 1 is a full hit, and the limit of 0.35 is about 70
            // degrees.
            const float straightness = Dot(Normalized(ghost - cueBall), way);
            // The side pockets, at height 0, take a ball only within about 45 degrees of straight
            // in.
            const bool passesTheJaws = mouth.y != 0 || std::abs(way.x) > 0.7f;
            if (straightness < 0.35f || !passesTheJaws || !IsClear(table, cueBall, ghost, target) ||
                !IsClear(table, ball, pocket, target))
                continue;
            // A ball rolls about as many units as its speed, and full power gives about 22.
            const float run = Distance(cueBall, ghost) + (Distance(ball, pocket) + 1) / straightness;
            // With 2 units to the contact, 1 to the pocket and straightness 0.5, the run is 2 + 2
            // / 0.5 = 6. That gives power 0.3 and quality 0.083; a straight one has run 4 and
            // quality 0.25.
            consider({Normalized(ghost - cueBall), std::min(1.0f, run / 20), straightness / run});
        }
    }
    return best;
}
} // namespace

PoolPlayer::PoolPlayer(Driver& client, int seat) : _client(client), _name("Player" + std::to_string(seat + 1)) {}

PoolPlayer::Table PoolPlayer::TableOf(Driver& client)
{
    Table table;
    const auto spheres = client.Request({{"do", "tree"}, {"path", "Ball(Clone)/BallScale/Sphere"}});
    for (const auto& object : spheres.at("objects"))
        table[NumberIn(object["sprite"])] = {object["world"][0].get<float>(), object["world"][1].get<float>()};
    return table;
}

bool PoolPlayer::PlayIfDue()
{
    if (!_client.IsShown("PlayerContainer/" + _name + "/Light") || !_client.IsShown("LabCountDown"))
        return false;
    // Placing the ball is not yet a shot, so the answer is false and a later call shoots.
    if (_client.IsShown("FreeBall/Hand"))
    {
        PlaceCueBall(TableOf(_client));
        return false;
    }
    if (!_client.IsShown("GuideLine"))
        return false;

    const Table table = TableOf(_client);
    const Shot shot = BestShot(table, table.at(0), Targets(table));
    Shoot(table.at(0), shot.direction, shot.power);
    return true;
}

std::vector<int> PoolPlayer::Targets(const Table& table)
{
    std::vector<int> targets;
    for (const auto& object : _client.Tree())
        if (object["path"].get<std::string>().find("TargetBall/" + _name + "/Container/") != std::string::npos &&
            object.contains("sprite"))
            targets.push_back(NumberIn(object["sprite"]));
    // No target is displayed, so any ball may be hit except the cue ball and the 8.
    if (targets.empty())
        for (const auto& [number, position] : table)
            if (number != 0 && number != 8)
                targets.push_back(number);
    return targets;
}

void PoolPlayer::PlaceCueBall(const Table& table)
{
    const std::vector<int> targets = Targets(table);
    Vec2 best = TableCentre;
    // Below the quality of even an empty shot, so the first free spot is taken. If every spot is
    // crowded, the table's centre remains.
    float bestQuality = -2;
    // Tries 9 by 15 spots, 0.4 apart, which reach 1.6 to the sides and 2.8 up and down.
    for (int column = -4; column <= 4; ++column)
        for (int row = -7; row <= 7; ++row)
        {
            const Vec2 spot = TableCentre + Vec2(column, row) * 0.4f;
            const auto crowds = [&](const auto& ball) { return Distance(ball.second, spot) < 0.55f; };
            if (std::ranges::any_of(table, crowds))
                continue;
            if (const float quality = BestShot(table, spot, targets).quality; quality > bestQuality)
                std::tie(best, bestQuality) = std::pair(spot, quality);
        }
    Drag(PixelOf(best), PixelOf(best));
}

void PoolPlayer::Shoot(Vec2 cueBall, Vec2 direction, float power)
{
    // A press on a ball would be a tap on that ball, so the drag begins on bare cloth.
    const Table table = TableOf(_client);
    Vec2 cloth = TableCentre + Vec2(-1.88f, -3);
    while (std::ranges::any_of(table, [&](const auto& ball) { return Distance(ball.second, cloth) < 0.2f; }))
        cloth.y += 0.2f;
    // The drag ends half a unit behind the cue ball, opposite to the direction of the shot.
    Drag(PixelOf(cloth), PixelOf(cueBall - direction * 0.5f));

    const auto bar = _client.Find("Power/PowerValue")["rect"].get<std::array<float, 4>>();
    const Vec2 top(bar[0] + bar[2] / 2, bar[1] + bar[3]);
    // Pulls down from the bar's top by the power's share of its height, plus the 12 pixels that
    // Drag spends on its first move.
    Drag(top, top - Vec2(0, power * bar[3] + 12));
}

void PoolPlayer::Drag(Vec2 fromPixel, Vec2 toPixel)
{
    const Vec2 underWay = fromPixel + Normalized(toPixel - fromPixel) * 12.0f;
    const std::pair<const char*, Vec2> events[] = {
        {"down", fromPixel}, {"move", underWay}, {"move", toPixel}, {"up", toPixel}};
    // A step after each event lets the program handle them one at a time, in order.
    for (const auto& [phase, pixel] : events)
    {
        _client.Pointer(phase, pixel.x, pixel.y);
        _client.Step();
    }
}
} // namespace Testing
