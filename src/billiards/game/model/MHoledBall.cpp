/*
 * Converts records of pocketed balls to and from the wire and builds them from live balls, keeping
 * the order of the list.
 */
#include "billiards/game/model/MHoledBall.h"

#include "billiards/game/table/Ball.h"
#include "protocol/billiards/billiardsStructs.pb.h"

namespace Billiards
{
Pb::Billiards::HoledBallInfo MHoledBall::ConvertToPB(const MHoledBall& holedBall)
{
    Pb::Billiards::HoledBallInfo wire;
    wire.set_id(static_cast<uint32_t>(holedBall.Id));
    wire.set_type(static_cast<Pb::Billiards::BallType>(holedBall.Type));
    wire.set_hole(static_cast<uint32_t>(holedBall.Hole));
    // The cast keeps all 32 bits, and FromPB casts them back, so a negative time survives: -1
    // travels as 4294967295 and is read as -1.
    wire.set_time(static_cast<uint32_t>(holedBall.Time));
    return wire;
}

MHoledBall MHoledBall::FromPB(const Pb::Billiards::HoledBallInfo& holedBall)
{
    return {.Id = static_cast<int32_t>(holedBall.id()),
            .Type = static_cast<EnumBallType>(holedBall.type()),
            .Hole = static_cast<int32_t>(holedBall.hole()),
            .Time = static_cast<int32_t>(holedBall.time())};
}

MHoledBall MHoledBall::FromBall(const Ball& ball)
{
    // Pocket and time are read as they stand, so the ball must have both set before this call.
    return {.Id = ball.BallNum(), .Type = ball.GetBallType(), .Hole = ball.InHoleNum, .Time = ball.InHoleTime};
}

std::vector<MHoledBall> MHoledBall::FromBallList(const std::vector<Ball*>& balls)
{
    std::vector<MHoledBall> records;
    records.reserve(balls.size());
    for (const Ball* ball : balls)
        records.push_back(FromBall(*ball));
    return records;
}
} // namespace Billiards
