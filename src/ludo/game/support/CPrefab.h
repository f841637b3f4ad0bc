#pragma once

#include <string>

namespace Ludo
{

/// The names of the templates that are not panels.
struct CPrefab
{
    static inline const std::string SelectPoint = "P_Game_SelectPoint";
    static inline const std::string GoodsItem = "P_Shop_GoodsItem";
    static inline const std::string RankItem = "P_Game_RankItem";
    static inline const std::string SRollPoint = "P_Game_RollPoint";
    static inline const std::string TarmacItem = "P_Game_TarmacItem";
    static inline const std::string ChessItem = "P_Game_Chess";
};

} // namespace Ludo
