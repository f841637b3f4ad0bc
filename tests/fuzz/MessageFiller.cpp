/*
 * Fills any protobuf message from the fuzzer's bytes by walking its descriptor with reflection, so
 * no message type needs code of its own. `Fill` starts `FillMessage` at depth zero, which spends a
 * byte per field on whether to set it; `FillField` then draws the values and returns to
 * `FillMessage` for nested messages. They all draw from one `FuzzBytes`, so every choice shifts
 * what the later ones see. Once the bytes run out, the fields that remain stay unset.
 */
#include "fuzz/MessageFiller.h"

#include <google/protobuf/descriptor.h>

namespace Fuzzing
{
namespace
{

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// Protobuf's texts must be UTF-8, so the bytes pick ASCII characters and a few that are hard to draw.
std::string Utf8Text(FuzzBytes& bytes)
{
    static const char* const uncommon[] = {"é",     "王",      "😀",         "👍🏽", "🇹🇭", "\u202E", "\uFFFF", "\u200D",
                                           "مرحبا", "{1f600}", "{LaughGIF}", "\n",   "%s", "{0}",    ""};
    std::string text;
    // This counts picks, not bytes: up to 24 of them, where one pick may add several bytes or,
    // with the empty entry, none.
    for (size_t length = bytes.Below(25); length > 0 && !bytes.Empty(); --length)
    {
        const uint8_t byte = bytes.Byte();
        // Bytes from 0x80 up choose from the 15 entries: 0x80 is 128, and 128 % 15 is 8, the first
        // entry of the second row.
        if (byte < 0x80)
            text.push_back(static_cast<char>(byte));
        else
            text += uncommon[byte % std::size(uncommon)];
    }
    return text;
}

int EnumValue(const FieldDescriptor& field, FuzzBytes& bytes)
{
    const auto& type = *field.enum_type();
    // 240 of the 256 byte values lead to a named value. The draw is a position in the enum's list,
    // which `number()` turns into the value itself; the count check keeps an empty list from being
    // indexed.
    if (bytes.Byte() < 0xF0 && type.value_count() > 0)
        return type.value(static_cast<int>(bytes.Below(static_cast<size_t>(type.value_count()))))->number();
    return bytes.Interesting<int32_t>(); // open enums carry numbers that have no name
}

void FillMessage(Message& message, FuzzBytes& bytes, int depth);

void FillField(Message& message, const FieldDescriptor& field, FuzzBytes& bytes, int depth)
{
    const Reflection& reflection = *message.GetReflection();
    const bool repeated = field.is_repeated();
    // A repeated field gets 0 to 18 elements, so one that was chosen may still stay empty.
    const size_t count = repeated ? bytes.Below(MaxRepeated + 1) : 1;
    for (size_t index = 0; index < count && !bytes.Empty(); ++index)
    {
        switch (field.cpp_type())
        {
// `value` is pasted into both branches but evaluated in just the one taken, so an element draws
// its bytes once.
#define QZ_FUZZ_SCALAR(CPPTYPE, Name, value)                                                                           \
    case FieldDescriptor::CPPTYPE:                                                                                     \
        repeated ? reflection.Add##Name(&message, &field, value) : reflection.Set##Name(&message, &field, value);      \
        break;
            QZ_FUZZ_SCALAR(CPPTYPE_INT32, Int32, bytes.Interesting<int32_t>())
            QZ_FUZZ_SCALAR(CPPTYPE_INT64, Int64, bytes.Interesting<int64_t>())
            QZ_FUZZ_SCALAR(CPPTYPE_UINT32, UInt32, bytes.Interesting<uint32_t>())
            QZ_FUZZ_SCALAR(CPPTYPE_UINT64, UInt64, bytes.Interesting<uint64_t>())
            QZ_FUZZ_SCALAR(CPPTYPE_FLOAT, Float, bytes.Number<float>())
            QZ_FUZZ_SCALAR(CPPTYPE_DOUBLE, Double, bytes.Number<double>())
            QZ_FUZZ_SCALAR(CPPTYPE_BOOL, Bool, bytes.Bool())
            QZ_FUZZ_SCALAR(CPPTYPE_ENUM, EnumValue, EnumValue(field, bytes))
            QZ_FUZZ_SCALAR(CPPTYPE_STRING, String,
                           field.type() == FieldDescriptor::TYPE_BYTES ? bytes.Text(24) : Utf8Text(bytes))
#undef QZ_FUZZ_SCALAR
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // At the depth limit the field is left alone; without it, a type that contains itself
            // would nest for as long as the bytes last.
            if (depth < MaxDepth)
                FillMessage(repeated ? *reflection.AddMessage(&message, &field)
                                     : *reflection.MutableMessage(&message, &field),
                            bytes, depth + 1);
            break;
        }
    }
}

void FillMessage(Message& message, FuzzBytes& bytes, int depth)
{
    const auto& type = *message.GetDescriptor();
    // An odd byte sets the field and an even one skips it, in the order of the descriptor.
    for (int index = 0; index < type.field_count() && !bytes.Empty(); ++index)
        if (bytes.Byte() & 1)
            FillField(message, *type.field(index), bytes, depth);
}

} // namespace

void Fill(Message& message, FuzzBytes& bytes)
{
    FillMessage(message, bytes, 0);
}

} // namespace Fuzzing
