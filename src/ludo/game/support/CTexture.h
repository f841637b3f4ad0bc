/*
 * Holds the names of sprites in one place: fixed names as constants, and names that depend on a
 * skin as functions that put them together. The results are plain strings that can be handed to a
 * loader such as ShowSprite, which finds a sprite by its name alone. A name that matches no sprite
 * therefore compiles and fails only at run time.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Ludo
{

/// The names of the sprites. A skinned sprite's name ends in "_" and the skin's id.
struct CTexture
{
    // Static inline members share one string across the program and need no definition in a source
    // file.
    static inline const std::string ChessTexturePre = "T_Game_Chess";
    static inline const std::string RMale = "T_Room_Male";
    static inline const std::string RFemale = "T_Room_Female";
    static inline const std::string GMale = "T_Game_Male";
    static inline const std::string GFemale = "T_Game_Female";
    // This is the name without a skin; GetCellSkinPath with skin 2 turns it into
    // "T_Game_CellArrow_2".
    static inline const std::string CellArrow = "T_Game_CellArrow";
    static inline const std::string EndCellBg = "T_Game_EndCellBg";
    static inline const std::string Entry = "T_Game_Entry";
    static inline const std::string Safe = "T_Game_SafeCellBg";
    static inline const std::string SpecCellBg = "T_Game_SpecCellBg";
    static inline const std::string NormalCellBg = "T_Game_NormalCellBg";
    static inline const std::string BoardCellLT = "T_Game_BoardCellLT";
    static inline const std::string BoardCellLB = "T_Game_BoardCellLB";
    static inline const std::string BoardCellRT = "T_Game_BoardCellRT";
    static inline const std::string BoardCellRB = "T_Game_BoardCellRB";
    static inline const std::string RankIcon = "T_Rank_RankNum";
    static inline const std::string PlayerRank = "T_Game_Rank";
    static inline const std::string PlayerRankIcon = "T_Game_RankIcon";
    static inline const std::string RerollEnableBg = "T_Game_RerollEnableBg";
    static inline const std::string RerollDisableBg = "T_Game_RerollDisableBg";
    static inline const std::string TickComboNum = "T_Game_ComboNum";
    static inline const std::string SmallGoldBean = "T_Shop_SmallGoldBean";
    static inline const std::string SmallDiamond = "T_Shop_SmallDiamond";
    static inline const std::string GoldBean = "T_Shop_GoldBean";
    static inline const std::string Diamond = "T_Shop_Diamond";
    static inline const std::string GoldIcon = "T_Shop_Coin";
    static inline const std::string MoneyIcon = "T_Shop_Money";
    static constexpr bool Test = true;

    // The skin's id is the first parameter of every builder, though it ends the name. Both
    // parameters here are of one type, so swapped arguments compile and give another name.
    static std::string GetDicePoint(uint32_t skinId, uint32_t point);
    static std::string GetDiceBtn(uint32_t skinId);
    static std::string GetChessTexture(uint32_t skinId, int clientPlayerId);
    static std::string GetShopDicePath(uint32_t skinId);
    static std::string GetShopChessPath(uint32_t skinId);
    static std::string GetShopBoardPath(uint32_t skinId);
    static std::string GetTarmacBg(uint32_t skinId, int pos);
    static std::string GetCellSkinPath(uint32_t skinId, const std::string& textureName);
    static std::string GetUIGameBg(uint32_t skinId);
    static std::string GetUIGameBoardBg(uint32_t skinId);
    static std::string GetGameChessEntryPath(uint32_t skinId, int pos);
};

} // namespace Ludo
