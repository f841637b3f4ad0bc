#pragma once

#include "engine/core/Math.h"
#include "protocol/ludo/ludoEnum.pb.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace Ludo
{

struct CellInfo;

/// The fixed numbers of the board and the match, and the register of where each place is on screen.
/// Track ids count clockwise from player 1's entry cell. Tables by player have player p at index p - 1.
struct GameConfigData
{
    using PlayerIds = std::array<uint32_t, 4>;
    using EndOffsets = std::array<Engine::Vec2, 4>;

    /// World positions by key. The board fills it and the pieces read it.
    static inline std::map<std::string, Engine::Vec2> ChessPosDic;

    static constexpr uint32_t PlayerCount = 4;
    static constexpr uint32_t ChessCount = 4; ///< pieces, and base slots, of one player
    static constexpr uint32_t TrackLength = 52;

    static constexpr std::array<uint32_t, 4> EntryIdAry{0, 13, 26, 39};
    static constexpr std::array<uint32_t, 4> SafeIdAry{8, 21, 34, 47};
    /// The last track cells of players 2, 3, 4 and 1.
    static constexpr std::array<uint32_t, 4> NormalIdEndAry{11, 24, 37, 50};
    // The outer corners of the arms, then the two shades of plain cells.
    static constexpr std::array<uint32_t, 2> CellIdAryLB{10, 51};
    static constexpr std::array<uint32_t, 2> CellIdAryLT{12, 23};
    static constexpr std::array<uint32_t, 2> CellIdAryRB{38, 49};
    static constexpr std::array<uint32_t, 2> CellIdAryRT{25, 36};
    static constexpr std::array<uint32_t, 12> CellIdNormal0{1, 3, 6, 14, 16, 19, 27, 29, 32, 40, 42, 45};
    static constexpr std::array<uint32_t, 20> CellIdNormal1{2,  4,  5,  7,  9,  15, 17, 18, 20, 22,
                                                            28, 30, 31, 33, 35, 41, 43, 44, 46, 48};

    static constexpr uint32_t MaxPoint = 6;
    static constexpr uint32_t EndCellId = 5;

    /// Degrees that bring each player's arm to the bottom.
    static constexpr std::array<int, 4> PlayerBoradRotation{0, 90, 180, 270};
    // Who is at each screen position, clockwise from the bottom left, under each of those turns.
    static constexpr PlayerIds PlayerIdAry0{1, 2, 3, 4};
    static constexpr PlayerIds PlayerIdAry90{2, 3, 4, 1};
    static constexpr PlayerIds PlayerIdAry180{3, 4, 1, 2};
    static constexpr PlayerIds PlayerIdAry270{4, 1, 2, 3};

    static constexpr int RerollTimeCount = 2;    ///< seconds for which a reroll is offered
    static constexpr int OffRerollTimeCount = 1; ///< seconds of that pause when the offer is off
    static constexpr uint32_t RerollMaxCount = 10;
    static constexpr uint32_t RerollMaxCountInRound = 2;
    static constexpr std::array<int, 10> RerollPriceAry{3, 5, 8, 8, 8, 8, 8, 8, 8, 8};

    /// The scale of one, two... pieces on one cell.
    static constexpr std::array<float, 5> ChessOvelyingScale{1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
    static constexpr float EndEffectTime = 0.6f;
    static constexpr float DiceAnimationTime = 0.7f;

    // Where the pieces on an end cell stand, for an owner at each screen position.
    static constexpr EndOffsets OffPId1{{{0, 0}, {-25, -25}, {0, -25}, {25, -25}}};
    static constexpr EndOffsets OffPId2{{{10, -10}, {-20, 15}, {-20, -10}, {-20, -35}}};
    static constexpr EndOffsets OffPId3{{{-25, 0}, {0, 0}, {25, 0}, {0, -25}}};
    static constexpr EndOffsets OffPId4{{{-10, -10}, {15, 15}, {15, -10}, {15, -35}}};

    static constexpr uint32_t DefaultDiceSkinId = 10001;
    static constexpr uint32_t DefaultchessSkinId = 20001;
    static constexpr uint32_t DefaultboardSkinId = 30001;
    static constexpr uint32_t EndEffectImageCount = 6;
    static constexpr uint32_t DiceMcImageCount = 8;
    static constexpr float IphoneXFixTopOffset = 15;
    static constexpr float IphoneXFixBottomOffset = 34;

    static constexpr bool IsPlayerId(uint32_t id) { return id >= 1 && id <= PlayerCount; }

    /// Such as "Special_2_5", from the arguments as they are.
    static std::string GetCellKey(Pb::Ludo::LudoEnumCellType type, uint32_t playerId, uint32_t cellId);
    /// The key under which a place of this player is registered. The track is everybody's: "Normal_0_17".
    static std::string GetCellKey(const CellInfo& cell, uint32_t playerId);

    /// Throws if the key is taken; the first position stays.
    static void AddCellPos(const std::string& key, Engine::Vec2 pos);
    /// Zero for a key that was never registered.
    static Engine::Vec2 GetCellPosByKey(const std::string& key);
    static Engine::Vec2 GetCellPos(Pb::Ludo::LudoEnumCellType type, uint32_t playerId, uint32_t cellId);

    /// The next cell, from this one on, at which some player turns home; 50 for cell 51.
    static uint32_t GetNearlyEndId(uint32_t cellId);
};

} // namespace Ludo
