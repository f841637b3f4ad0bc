/*
 * Checks the conversions between protocol values and what people or game code read: names for
 * commands and error codes, log lines for messages, and the split forms of wide numbers. The tests
 * are independent and compare results with literals; amounts and time stamps are also converted
 * back. Where a log line leaves out a secret, the tests check too that the serialized message
 * still has it.
 */
#include "protocol/billiards/billiardsMessage.pb.h"
#include "protocol/common/Command.h"
#include "protocol/common/DisplayName.h"
#include "protocol/common/LogText.h"
#include "protocol/common/WideValues.h"
#include "protocol/common/common.pb.h"
#include "protocol/common/http.pb.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace PbBase
{
namespace
{

TEST(DisplayName, KeepsOneCapitalAWordAndShowsUnlistedValuesAsNumbers)
{
    // 1056 and 4294967295 have no name in the enum. The latter would come out as -1 if the number
    // were taken as signed.
    const std::pair<uint32_t, const char*> commands[] = {
        {0, "Default"},        {17, "RespUserData"},      {305, "BilliardSyncGameBetEnd"},
        {1003, "LudoReqRoll"}, {1049, "LudoReqGminfo"},   {5402, "GhostInputGmAddHp"},
        {1056, "1056"},        {4294967295, "4294967295"}};
    for (const auto& [id, name] : commands)
        EXPECT_EQ(DisplayName(static_cast<Command>(id)), name);

    EXPECT_EQ(DisplayName(OK), "Ok");
    // A capital that follows a capital becomes small, so the run IDI turns into Idi and the start
    // of the last word is lost.
    EXPECT_EQ(DisplayName(LudoSeatIDInvalid), "LudoSeatIdinvalid");
    EXPECT_EQ(DisplayName(static_cast<ErrorCode>(34)), "34");
    EXPECT_EQ(ToDisplayName("top3list_of_all"), "Top3ListOfAll");
}

TEST(LogText, UsesSchemaNamesAndLeavesOutDefaults)
{
    RespAuth reply;
    reply.set_errcode(OK);
    // Calling the mutable accessor is enough to make the field present, so it is logged as {}
    // although nothing in it was set.
    reply.mutable_ludoroomid();
    reply.mutable_billaroomid()->set_value(4);
    EXPECT_EQ(TypeName(reply), "RespAuth");
    EXPECT_EQ(LogText(reply), R"({"ErrCode":"OK","LudoRoomId":{},"BillaRoomId":{"value":4}})");
}

TEST(LogText, NeverShowsASecret)
{
    const auto expectHidden = [](auto message, const char* secretField, const char* openField) {
        const auto set = [&](const char* name, const char* text) {
            // Names are looked up as the schema spells them. FindFieldByName gives null for an
            // unknown one, so a field renamed in the schema has to be renamed in the calls below
            // too.
            message.GetReflection()->SetString(&message, message.GetDescriptor()->FindFieldByName(name), text);
        };
        set(secretField, "hidden");
        set(openField, "open");
        EXPECT_EQ(LogText(message), std::string("{\"") + openField + "\":\"open\"}");
        EXPECT_NE(message.SerializeAsString().find("hidden"), std::string::npos);
    };
    expectHidden(ReqEntry(), "Secret", "App");
    expectHidden(ReqLogin(), "Password", "Account");
    expectHidden(ReqRegister(), "Password", "NickName");
    expectHidden(RespLogin(), "Token", "NickName");
    expectHidden(ReqAuth(), "Token", "AppVer");
    expectHidden(Pb::Billiards::ReqCreateRoom(), "Password", "Name");
}

TEST(LogText, NeverShowsASecretNestedInAnotherMessage)
{
    // None of our messages nests a secret yet, so the schema is made here: one nested once, in a list and in itself.
    using google::protobuf::TextFormat;
    google::protobuf::FileDescriptorProto file;
    ASSERT_TRUE(TextFormat::ParseFromString(R"(
        name: "nested.proto" package: "nested" syntax: "proto3"
        message_type { name: "Inner"
            field { name: "Token" number: 1 type: TYPE_STRING label: LABEL_OPTIONAL }
            field { name: "Name" number: 2 type: TYPE_STRING label: LABEL_OPTIONAL } }
        message_type { name: "Outer"
            field { name: "One" number: 1 type: TYPE_MESSAGE type_name: ".nested.Inner" label: LABEL_OPTIONAL }
            field { name: "Many" number: 2 type: TYPE_MESSAGE type_name: ".nested.Inner" label: LABEL_REPEATED }
            field { name: "Again" number: 3 type: TYPE_MESSAGE type_name: ".nested.Outer" label: LABEL_OPTIONAL } })",
                                            &file));
    // The pool has to outlive the factory, and the factory the message made from its prototype.
    // Destruction in reverse order of declaration sees to that.
    google::protobuf::DescriptorPool pool;
    const auto* outer = pool.BuildFile(file)->FindMessageTypeByName("Outer");
    google::protobuf::DynamicMessageFactory factory(&pool);
    const std::unique_ptr<google::protobuf::Message> message(factory.GetPrototype(outer)->New());
    ASSERT_TRUE(TextFormat::ParseFromString(R"(
        One { Token: "hidden" Name: "a" }
        Many { Token: "hidden" Name: "b" } Many { Token: "hidden" }
        Again { Again { One { Token: "hidden" Name: "c" } } })",
                                            message.get()));

    EXPECT_EQ(LogText(*message),
              R"({"One":{"Name":"a"},"Many":[{"Name":"b"},{}],"Again":{"Again":{"One":{"Name":"c"}}}})");
    EXPECT_NE(message->SerializeAsString().find("hidden"), std::string::npos);
}

TEST(WideValues, AmountsWithoutASignAreNegative)
{
    // The amount is high * 2^32 + low, negated when sign is false. The last row is the edge: its
    // magnitude 2^63 fits the two halves but not an int64_t, so simply negating the amount would
    // overflow.
    const struct
    {
        bool sign;
        uint32_t high, low;
        int64_t amount;
    } cases[] = {{true, 0, 0, 0},
                 {true, 0, 5, 5},
                 {false, 0, 5, -5},
                 {true, 1, 0, int64_t{1} << 32},
                 {false, 0x8000'0000, 0, std::numeric_limits<int64_t>::min()}};
    for (const auto& c : cases)
    {
        const BigNum number = ToBigNum(c.amount);
        EXPECT_EQ(std::tuple(number.sign(), number.high(), number.low()), std::tuple(c.sign, c.high, c.low));
        EXPECT_EQ(ToAmount(number), c.amount);
    }
}

TEST(WideValues, TimeStampsKeepMoreThan32Bits)
{
    // 1'700'000'000 seconds fit in 32 bits, but times 1000 they do not, so the way back has to
    // multiply in 64 bits before it adds the 250.
    const MillTimeStamp stamp = ToTimeStamp(1'700'000'000'250);
    EXPECT_EQ(stamp.second(), 1'700'000'000u);
    EXPECT_EQ(ToMilliseconds(stamp), 1'700'000'000'250);
}

} // namespace
} // namespace PbBase
