/*
 * Builds the table that maps emoji sequences in UTF-16 to sprite names, held in one State shared
 * through the engine's services. Init reads a ready table from a content file; the other path
 * derives each sequence from the sprite's file name, all at once or spread over frames. A name is
 * first normalised to hexadecimal digits, then cut into code points and turned into units. The
 * parsing functions depend on this table being filled.
 */
#include "emoji/EM_EmojiHelper.h"

#include "emoji/Units.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/task/Wait.h"
#include "engine/text/Utf.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace EM_Emoji
{
namespace
{

// Names handled before the asynchronous build yields to the next frame.
constexpr size_t SpritesPerFrame = 26;

/// Eight digits to a code point; what is no code point counts as units of four digits.
std::u16string UnitsOf(std::string_view code)
{
    std::u16string units;
    for (size_t at = 0; at < code.size(); at += 8)
    {
        // The last chunk may be shorter, so "1f600" is a single code point.
        const std::string_view chunk = code.substr(at, 8);
        const auto point = ParseHex(chunk);
        // One chunk that is not hexadecimal voids the whole name, so no partial sequence reaches
        // the table.
        if (!point)
            return {};

        // "0001f600" is a code point and becomes a surrogate pair. "d83dde00" is too large for one
        // and is split into the units D83D and DE00, the same pair.
        if (*point >= 1 && *point <= 0x10FFFE && !Surrogates.Has(*point))
            units += Engine::ToUtf16(Engine::ToUtf8(std::u32string{static_cast<char32_t>(*point)}));
        else
            for (size_t piece = 0; piece < chunk.size(); piece += 4)
                units += static_cast<char16_t>(ParseHex(chunk.substr(piece, 4)).value_or(0));
    }
    return units;
}

} // namespace

EM_EmojiHelper::State& EM_EmojiHelper::GetState()
{
    return Engine::Use<State>();
}

const EM_EmojiHelper::SequenceTable& EM_EmojiHelper::LookupTableSequences()
{
    return GetState().v_lookupTableSequences;
}

std::set<std::u16string> EM_EmojiHelper::FastLookupPath()
{
    // A sequence of three units adds three prefixes, the last being the sequence itself; the set
    // merges those that sequences share.
    std::set<std::u16string> prefixes;
    for (const auto& [sequence, name] : LookupTableSequences())
        for (size_t length = 1; length <= sequence.size(); ++length)
            prefixes.insert(sequence.substr(0, length));
    return prefixes;
}

void EM_EmojiHelper::Init(std::vector<std::string> mobileEmojiList)
{
    // Stored even when the asset is missing; in that case the old table stays as well.
    GetState().mEmojiSpriteList = std::move(mobileEmojiList);
    const auto asset = Engine::Use<Engine::Content>().Load<Engine::TextAsset>("Emoji/EM_EmojiLookupTable");
    if (!asset)
        return;

    // The prefixes in the table's file may end in half a pair, which is no valid JSON string.
    const auto data = nlohmann::json::parse(Engine::WithLoneSurrogatesReplaced(asset->Text));
    // Filled aside and moved in at the end, so a parse error that throws leaves the old table
    // whole.
    SequenceTable table;
    for (const auto& [sequence, name] : data.at("LookupTable").get_ref<const nlohmann::json::object_t&>())
        table.emplace_hint(table.end(), Engine::ToUtf16(sequence), name.get<std::string>());
    GetState().v_lookupTableSequences = std::move(table);
}

Engine::Task<> EM_EmojiHelper::InitAsync(std::vector<std::string> mobileEmojiList)
{
    GetState().mEmojiSpriteList = std::move(mobileEmojiList);
    return TryUpdateSequenceLookupTableAsync();
}

bool EM_EmojiHelper::TryUpdateSequenceLookupTable()
{
    State& state = GetState();
    if (state.mEmojiSpriteList.empty())
        return false;

    state.v_lookupTableSequences.clear();
    for (const std::string& name : state.mEmojiSpriteList)
        AddSequenceOf(name);
    return true;
}

Engine::Task<> EM_EmojiHelper::TryUpdateSequenceLookupTableAsync()
{
    // A copy, because the shared list may be replaced while this task waits between frames. Until
    // it ends, lookups see a table that is only partly filled.
    const std::vector<std::string> names = GetState().mEmojiSpriteList;
    if (!names.empty())
        GetState().v_lookupTableSequences.clear();

    for (size_t i = 0; i < names.size(); ++i)
    {
        AddSequenceOf(names[i]);
        if ((i + 1) % SpritesPerFrame == 0)
            co_await Engine::NextFrame();
    }
}

void EM_EmojiHelper::AddSequenceOf(const std::string& spriteName)
{
    if (spriteName.empty())
        return;

    const std::string code = BuildNameInEmojiSurrogateFormat(spriteName);
    std::u16string sequence = UnitsOf(code);
    if (sequence.empty())
        Engine::Log::Error(
            (code.empty() ? "两个值不相等 Is Null !!!!!!!!!!!!!!!" : "v_UTF16Surrogate Is Null !!!!!!!!!!!!!!!") +
            code);

    // Sequences built from names carry no variation selector. One that was empty, or becomes so
    // here, is not added.
    std::erase(sequence, VariationSelector);
    if (!sequence.empty())
        GetState().v_lookupTableSequences.emplace(std::move(sequence), spriteName);
}

std::string EM_EmojiHelper::BuildNameInEmojiSurrogateFormat(std::string_view p_name)
{
    // Drops folder and extension and lowers the case. "0023-20E3.png" becomes "00000023000020e3",
    // two code points of eight digits; a name without a hyphen is left unpadded.
    std::string stem = std::filesystem::path(p_name).stem();
    std::ranges::transform(stem, stem.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    if (stem.find('-') == std::string::npos)
        return stem;

    std::string code;
    for (const std::string_view part : Engine::Split(stem, "-"))
        code += fmt::format("{:0>8}", part);
    return code;
}

} // namespace EM_Emoji
