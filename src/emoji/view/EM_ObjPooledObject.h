#pragma once

#include "emoji/EmojiType.h"

namespace Engine
{
class Object;
}

/// Keeps the view objects of each kind of emoji for reuse, under a hidden root of the current scene.
namespace EM_Emoji::EM_ObjPooledObject
{

/// Makes the root if there is none, as after a change of scene.
void Init();

/// The view that was recycled longest ago, or a new one. Null, and logged, when the kind's template is missing.
Engine::Object* Spawn(EmojiType type);
Engine::Object* CreateObjByType(EmojiType type);
/// Without a root, the view is destroyed.
void Recycle(Engine::Object& obj, EmojiType type);

/// Forgets the pooled views; they stay under the root.
void ClearCache();
void Release();

} // namespace EM_Emoji::EM_ObjPooledObject
