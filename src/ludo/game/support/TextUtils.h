#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine
{
class Text;
}

namespace Ludo
{

/// Helpers for labels and names.
struct TextUtils
{
    /// Shows the game's own text of this key. A null label is ignored.
    static void SetLocalization(Engine::Text* text, const std::string& key);

    /// Without emoji, and cut with "..." if wider than `n`; an ideograph is 2 wide.
    static std::string StringLimit(const std::string& str, int n);
    /// Without emoji, pictographs and private-use characters.
    static std::string EmojiFliter(const std::string& snick);

    /// The world position of a character, counted from 1; the label's origin if it has no such character.
    static Engine::Vec2 GetPosAtText(Engine::Text& text, int charIndex);
    /// The world position of the middle of the first `label` in the text; the origin if there is none.
    static Engine::Vec2 GetPosAtLabel(Engine::Text& text, const std::string& label);
};

} // namespace Ludo
