/*
 * Keeps the numbers of the balls that one strip still shows and draws them into the Image slots
 * under "Container". Refill and StrikeOff change the list, and RefreshBallSprite then redraws the
 * slots from it and from _isShowBall8. The 8 is in the list as soon as there is a group, but it is
 * drawn only once that flag is set.
 */
#include "billiards/game/hud/TargetBall.h"

#include "billiards/game/rules/BallUtility.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "frame/QZEntry.h"
#include "frame/res/ResourcesMgr.h"

#include <numeric>

namespace Billiards
{
void TargetBall::OnCreate()
{
    for (Engine::Object& slot : GetObject().At("Container").Children())
        _listBallImage.emplace_back(slot.Require<Engine::Image>());
    RefreshBallSprite();
}

void TargetBall::SetBallColorType(EnumBallType ballType)
{
    _ballColorType = ballType;
    Refill();
    RefreshBallSprite();
}

void TargetBall::CheckBallInHole(const std::vector<int>& listBallInHoleNum, bool bReset)
{
    if (bReset)
        Refill();
    for (const int ballNum : listBallInHoleNum)
        StrikeOff(ballNum);
    // StrikeOff never removes the 8, so a single number left must be the 8. Once set, the flag
    // holds until the next Refill.
    _isShowBall8 = _isShowBall8 || GetRemainBallNum() == 1;
    RefreshBallSprite();
}

void TargetBall::PopBall(int ballNum)
{
    StrikeOff(ballNum);
    RefreshBallSprite();
}

void TargetBall::ShowBallEight()
{
    _isShowBall8 = true;
    RefreshBallSprite();
}

void TargetBall::SetTargetBall(const std::vector<MHoledBall>& holedBalls, EnumBallType ballType)
{
    if (ballType == EnumBallType::None)
        return;
    if (holedBalls.empty())
        SetBallColorType(ballType);
    for (const MHoledBall& ball : holedBalls)
        StrikeOff(ball.Id);
    // Nothing is struck off by the empty list; the call applies the last-ball rule for the 8 and
    // redraws.
    CheckBallInHole({}, false);
}

void TargetBall::Refill()
{
    _isShowBall8 = false;
    _listBallNum.resize(_ballColorType == EnumBallType::None ? 0 : CGameData::BallCount / 2);
    // Eight numbers in a row: 1 to 8 for solids, 8 to 15 for stripes, so both runs include the 8.
    std::iota(_listBallNum.begin(), _listBallNum.end(), _ballColorType == EnumBallType::Solid ? 1 : 8);
}

void TargetBall::StrikeOff(int ballNum)
{
    if (ballNum != CGameData::BallBlack)
        std::erase(_listBallNum, ballNum);
}

void TargetBall::RefreshBallSprite()
{
    // The 8 is hidden in a copy, so it still counts in GetRemainBallNum.
    std::vector<int> shown = _listBallNum;
    if (!_isShowBall8)
        std::erase(shown, CGameData::BallBlack);

    for (size_t slot = 0; slot < _listBallImage.size(); ++slot)
    {
        Engine::Image& image = *_listBallImage[slot];
        image.SetEnabled(slot < shown.size());
        if (image.IsEnabled())
            image.SetSprite(
                QZFrame::QZEntry::Res->LoadRes<Engine::Sprite>("T_TargetBall_" + std::to_string(shown[slot])));
        else
            image.SetSprite(nullptr);
    }
}
} // namespace Billiards
