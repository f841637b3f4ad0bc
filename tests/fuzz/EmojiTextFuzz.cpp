// Chat texts and user names: the emoji lookup, the shortening of names, and the labels that lay tokens out as pictures.

#include "emoji/EM_EmojiHelper.h"
#include "emoji/EM_EmojiText.h"
#include "engine/scene/Object.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFrame.h"

#include <fmt/format.h>

using EM_Emoji::EM_EmojiHelper;
using EM_Emoji::EM_EmojiText;
using Fuzzing::Attempt;
using Fuzzing::FuzzBytes;

namespace
{

// Results are dropped: the calls only have to return. Just UnicodeToString goes through Attempt,
// so an exception from any other helper ends the run as a failure.
void Helpers(std::string_view text, int limit)
{
    EM_EmojiHelper::ParseEmojiCharLimit(text, limit);
    EM_EmojiHelper::ParseEmojiCharLimit1(text, limit);
    EM_EmojiHelper::ParseEmojiCharSequence(text);
    EM_EmojiHelper::EmojiFliter(text);
    EM_EmojiHelper::Unicode2String(EM_EmojiHelper::StringToUnicode(text));
    // The decoder gets the raw text too, which need not have the form that StringToUnicode
    // produces.
    EM_EmojiHelper::Unicode2String(text);
    EM_EmojiHelper::ToUnicode(text);
    EM_EmojiHelper::BuildNameInEmojiSurrogateFormat(text);
    Attempt([&] { EM_EmojiHelper::UnicodeToString(text); });
    EM_EmojiText::CountCharacters(text);
}

/// A label of the size and width that the input asks for, made once and kept.
EM_EmojiText& Label(FuzzBytes& input)
{
    static std::map<int, EM_EmojiText*> labels;
    const int kind = static_cast<int>(input.Below(4));
    // The slot is null for a new kind, and the reference lets the assignment below fill it in the
    // map.
    EM_EmojiText*& label = labels[kind];
    if (!label)
    {
        static const char* const attributes[] = {R"(size="30")", R"(size="12" wrap="false")",
                                                 R"(size="40" minSize="10" align="right" bold="true")", R"(size="1")"};
        const int width = kind == 3 ? 8 : 300;
        label = &Fuzzing::FuzzFrame::Make(
                     fmt::format(R"(<Object size="{} 200"><EmojiText {}/></Object>)", width, attributes[kind]),
                     &Fuzzing::FuzzFrame::Canvas())
                     .Require<EM_EmojiText>();
    }
    return *label;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzzing::FuzzFrame& frame = Fuzzing::Lasting<Fuzzing::FuzzFrame>();
    FuzzBytes input(data, size);
    // May be negative: a first byte of 0x84 picks edge 132 % 10 = 2, which is -1.
    const int limit = input.Interesting<int8_t>();
    EM_EmojiText& label = Label(input);
    const std::string text = input.Rest();

    Helpers(text, limit);
    label.SetText(text);
    frame.Step();
    // Goes two past the last character on purpose: with 3 characters, indexes 3 and 4 must be
    // survived as well.
    for (size_t index = 0; index <= label.CharacterCount() + 1; ++index)
        label.GetCharBound(index);
    // The frame and its labels outlast this input, so its errors are taken now and not left for
    // the next one.
    frame.TakeErrors();
    return 0;
}
