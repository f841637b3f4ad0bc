/*
 * Gives names to rows of the table that GetText reads, whose resource is chosen by
 * GlobalData::ProductName at the first look-up. The keys are therefore meant for a run in which
 * that table is Ludo's; in another table, a key without a row gives "". Each value equals its
 * identifier and must match the row's "KEY" exactly, underscores and digits included.
 */
#pragma once

/// Keys of Ludo's own text table, for LanguageMgr::GetText.
namespace QZFrame::ludoLanConst
{
inline constexpr const char* Join = "Join";
inline constexpr const char* Start = "Start";
inline constexpr const char* RoomRule_1 = "RoomRule_1";
// The numbers are plain parts of the key and nothing splits them at the underscores, so
// "RoomRule_2" does not find this row.
inline constexpr const char* RoomRule_2_1 = "RoomRule_2_1";
inline constexpr const char* RoomRule_2_2 = "RoomRule_2_2";
inline constexpr const char* RoomRule_3_1 = "RoomRule_3_1";
inline constexpr const char* RoomRule_3_2 = "RoomRule_3_2";
inline constexpr const char* RoomRule_3_3 = "RoomRule_3_3";
inline constexpr const char* RoomRule_4 = "RoomRule_4";
inline constexpr const char* ToastPeopleNoEnough = "ToastPeopleNoEnough";
inline constexpr const char* Dice = "Dice";
inline constexpr const char* Pieces = "Pieces";
inline constexpr const char* LudoBoard = "LudoBoard";
inline constexpr const char* LudoSkinCommon = "LudoSkinCommon";
// The number belongs to the key. A key built at run time from "DiceSkin_" and 10002 finds the same
// row as this constant, while "10002" alone does not match it.
inline constexpr const char* DiceSkin_10002 = "DiceSkin_10002";
inline constexpr const char* DiceSkin_10003 = "DiceSkin_10003";
inline constexpr const char* DiceSkin_10004 = "DiceSkin_10004";
inline constexpr const char* DiceSkin_10005 = "DiceSkin_10005";
inline constexpr const char* DiceSkin_10006 = "DiceSkin_10006";
inline constexpr const char* DiceSkin_10007 = "DiceSkin_10007";
inline constexpr const char* DiceSkin_10008 = "DiceSkin_10008";
inline constexpr const char* ChessSkin_20002 = "ChessSkin_20002";
inline constexpr const char* ChessSkin_20003 = "ChessSkin_20003";
inline constexpr const char* ChessSkin_20004 = "ChessSkin_20004";
inline constexpr const char* BoardSkin_30002 = "BoardSkin_30002";
inline constexpr const char* BoardSkin_30003 = "BoardSkin_30003";
inline constexpr const char* Owned = "Owned";
inline constexpr const char* Take_Effect_Next = "Take_Effect_Next";
inline constexpr const char* Auto = "Auto";
inline constexpr const char* Remove = "Remove";
inline constexpr const char* Remove_Reroll = "Remove_Reroll";
inline constexpr const char* Remove_Interval = "Remove_Interval";
inline constexpr const char* Allow_Remove = "Allow_Remove";
inline constexpr const char* Function_Close = "Function_Close";
inline constexpr const char* Remove_Close = "Remove_Close";
inline constexpr const char* Remove_Round_Times_None = "Remove_Round_Times_None";
inline constexpr const char* Remove_Council_Times_None = "Remove_Council_Times_None";
inline constexpr const char* Rankings = "Rankings";
inline constexpr const char* Number_of_games = "Number_of_games";
inline constexpr const char* Winning_Games_Num = "Winning_Games_Num";
inline constexpr const char* Round = "Round";
inline constexpr const char* Game_score = "Game_score";
// The small initial matters, because the look-up tells "points" from "Points".
inline constexpr const char* points = "points";
inline constexpr const char* Game_ranking = "Game_ranking";
inline constexpr const char* place = "place";
// An ordinary key, looked up like the rest; the table itself is chosen by the product name, not by
// this value.
inline constexpr const char* Ludo = "Ludo";
} // namespace QZFrame::ludoLanConst
