/*
 * Ties three widget classes to their registry names. The names differ from the class names, so
 * renaming a class must leave the strings as they are.
 */
#include "emoji/Components.h"

#include "emoji/EM_EmojiText.h"
#include "emoji/chat/EM_ChatPanel.h"
#include "emoji/chat/EM_EmojiInputFiled.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Services.h"

namespace EM_Emoji
{

void RegisterComponents()
{
    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<EM_EmojiText>("EmojiText");
    registry.Add<EM_ChatPanel>("ChatPanel");
    registry.Add<EM_EmojiInputFiled>("EmojiInput");
}

} // namespace EM_Emoji
