/*
 * Names the rows of the common table, so that callers write an identifier the compiler checks
 * instead of a loose text. Each value repeats its identifier and has to equal the "KEY" member of
 * a row, since LanguageMgr compares whole keys, case included. A value without such a row still
 * compiles, and GetCommon then gives "". The constants hold keys, not texts, so the language in
 * use plays no part here.
 */
#pragma once

/// Keys of the common text table, for LanguageMgr::GetCommon.
namespace QZFrame::CommonLanConst
{
inline constexpr const char* Recharge = "Recharge";
inline constexpr const char* Get = "Get";
inline constexpr const char* Buy = "Buy";
inline constexpr const char* Confirm = "Confirm";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Tips = "Tips";
inline constexpr const char* SaySomething = "SaySomething";
inline constexpr const char* Follow = "Follow";
inline constexpr const char* Open = "Open";
inline constexpr const char* TryAgain = "TryAgain";
inline constexpr const char* Quit = "Quit";
inline constexpr const char* Followed = "Followed";
// The spelling is part of the key: a change here needs the same change in the table's "KEY", or
// the look-up finds nothing.
inline constexpr const char* RoomDestory = "RoomDestory";
inline constexpr const char* ShopDataError = "ShopDataError";
inline constexpr const char* RelinkToCheckNetwork = "RelinkToCheckNetwork";
inline constexpr const char* CannotThisOp = "CannotThisOp";
inline constexpr const char* SureToQuit = "SureToQuit";
inline constexpr const char* DiamondsNotEnough = "DiamondsNotEnough";
inline constexpr const char* GoldBeansNotEnough = "GoldBeansNotEnough";
// The first look-up of a common text loads the table and throws if it cannot, so a message about
// an early failure depends on that load too.
inline constexpr const char* InitError = "InitError";
inline constexpr const char* ContactSupport = "ContactSupport";
inline constexpr const char* NetworkError = "NetworkError";
inline constexpr const char* CleanNeedReload = "CleanNeedReload";
inline constexpr const char* OpenVFSAlert = "OpenVFSAlert";
inline constexpr const char* CheckNetwork = "CheckNetwork";
// GetErrorCode searches another table; this key belongs with GetCommon.
inline constexpr const char* ServerVersionError = "ServerVersionError";
inline constexpr const char* VersionFileError = "VersionFileError";
inline constexpr const char* DownloadError = "DownloadError";
inline constexpr const char* LoadingRes = "LoadingRes";
inline constexpr const char* LoadingConfig = "LoadingConfig";
inline constexpr const char* UnpackingRes = "UnpackingRes";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Waiting = "Waiting";
// GetCommon returns the stored text without filling anything in, so a caller that wants a number
// in it has to add it afterwards.
inline constexpr const char* DownloadSize = "DownloadSize";
inline constexpr const char* ConnectionLost = "ConnectionLost";
inline constexpr const char* LoadingTimeOut = "LoadingTimeOut";
inline constexpr const char* QazzoBi = "QazzoBi";
inline constexpr const char* QazzoGold = "QazzoGold";
inline constexpr const char* RMB = "RMB";
inline constexpr const char* QazzoGoldNotEnongh = "QazzoGoldNotEnongh";
inline constexpr const char* MoneyNotEnongh = "MoneyNotEnongh";
inline constexpr const char* Bet = "Bet";
inline constexpr const char* BetEnd = "BetEnd";
inline constexpr const char* BetSuccess = "BetSuccess";
inline constexpr const char* BetTitle = "BetTitle";
inline constexpr const char* BetCountDown = "BetCountDown";
inline constexpr const char* BetSelectPlayer = "BetSelectPlayer";
inline constexpr const char* BetMyGoldBean = "BetMyGoldBean";
inline constexpr const char* BetResultSuccess = "BetResultSuccess";
inline constexpr const char* BetResultFailed = "BetResultFailed";
inline constexpr const char* BetGoldCount = "BetGoldCount";
inline constexpr const char* BetAwardDesc = "BetAwardDesc";
inline constexpr const char* BetBtnBet = "BetBtnBet";
inline constexpr const char* BetBtnBeting = "BetBtnBeting";
inline constexpr const char* BetEndTip = "BetEndTip";
inline constexpr const char* RankTitle = "RankTitle";
} // namespace QZFrame::CommonLanConst
