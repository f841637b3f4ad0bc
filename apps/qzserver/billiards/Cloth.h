#pragma once

#include <glm/vec2.hpp>

#include <array>

// The table that clients draw (content/billiards/Prefabs/Game/P_GameEntity.xml), in world units.

namespace QZServer::Billiards
{

using Point = glm::dvec2;

inline constexpr double BallRadius = 0.175;
inline constexpr Point ClothMin{-1.9, -3.72};
inline constexpr Point ClothMax{1.9, 3.08};
inline constexpr double ClothMiddle = (ClothMin.y + ClothMax.y) / 2;
/// Where the clients rack the cue ball (billiards/game/rules/Rack.cpp), a quarter of the cloth below its middle.
inline constexpr Point BreakSpot{0, ClothMiddle - (ClothMax.y - ClothMin.y) / 4};
/// Before the break the cue ball is put down no further up than its spot, where the cloth's line is drawn.
inline constexpr double BreakLine = BreakSpot.y;

struct Pocket
{
    Point mouth;  ///< A ball that rolls through here drops.
    Point facing; ///< The direction from which that is easiest.
};

inline constexpr std::array<Pocket, 6> Pockets{{
    {{-1.76, ClothMiddle + 3.26}, {-0.7071, 0.7071}},
    {{1.76, ClothMiddle + 3.26}, {0.7071, 0.7071}},
    {{-1.92, ClothMiddle}, {-1, 0}},
    {{1.92, ClothMiddle}, {1, 0}},
    {{-1.76, ClothMiddle - 3.26}, {-0.7071, -0.7071}},
    {{1.76, ClothMiddle - 3.26}, {0.7071, -0.7071}},
}};

constexpr bool IsOnCloth(Point point, double margin)
{
    return point.x >= ClothMin.x + margin && point.x <= ClothMax.x - margin && point.y >= ClothMin.y + margin &&
           point.y <= ClothMax.y - margin;
}

} // namespace QZServer::Billiards
