#include "emoji/Components.h"

#include "emoji/EM_EmojiText.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Services.h"

namespace EM_Emoji
{

void RegisterComponents()
{
    auto& registry = Engine::Use<Engine::ComponentRegistry>();
    registry.Add<EM_EmojiText>("EmojiText");
}

} // namespace EM_Emoji
