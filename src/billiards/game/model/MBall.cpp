/*
 * Converts ball records between the game's floats and the fixed-point integers of the wire, and
 * takes snapshots of live balls. ConvertToPB and FromPB must stay mirror images, field by field.
 */
#include "billiards/game/model/MBall.h"

#include "billiards/game/model/FixedPoint.h"
#include "billiards/game/table/Ball.h"
#include "protocol/billiards/billiardsStructs.pb.h"

namespace Billiards
{
using FixedPoint::FromWire;
using FixedPoint::ToWire;

Pb::Billiards::Ball MBall::ConvertToPB(const MBall& ball)
{
    Pb::Billiards::Ball wire;
    wire.set_id(static_cast<uint32_t>(ball.Id));
    // The group crosses as its bare number, so both enums must keep the same order.
    wire.set_type(static_cast<Pb::Billiards::BallType>(ball.Type));
    // mutable_pos creates the sub-message, so a ball at the origin is still sent with a position.
    wire.mutable_pos()->set_x(ToWire(ball.Pos.x));
    wire.mutable_pos()->set_y(ToWire(ball.Pos.y));
    wire.mutable_rot()->set_x(ToWire(ball.Rotation.x));
    wire.mutable_rot()->set_y(ToWire(ball.Rotation.y));
    wire.mutable_rot()->set_z(ToWire(ball.Rotation.z));
    return wire;
}

MBall MBall::FromPB(const Pb::Billiards::Ball& ball)
{
    return {.Id = static_cast<int32_t>(ball.id()),
            .Pos = {FromWire(ball.pos().x()), FromWire(ball.pos().y())},
            .Type = static_cast<EnumBallType>(ball.type()),
            .Rotation = {FromWire(ball.rot().x()), FromWire(ball.rot().y()), FromWire(ball.rot().z())}};
}

MBall MBall::FromBall(const Ball& ball)
{
    return {.Id = ball.BallNum(), .Pos = ball.Position(), .Type = ball.GetBallType(), .Rotation = ball.GetRotation()};
}

std::vector<MBall> MBall::FromBallList(const std::vector<Ball*>& balls)
{
    std::vector<MBall> records;
    records.reserve(balls.size());
    // The records keep the order of the list, and each pointer is dereferenced, so none may be
    // null.
    for (const Ball* ball : balls)
        records.push_back(FromBall(*ball));
    return records;
}
} // namespace Billiards
