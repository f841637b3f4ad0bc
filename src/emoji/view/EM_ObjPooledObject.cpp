/*
 * Recycles emoji views through one queue per type. Returned views join the back of their queue and
 * hang under an inactive root, and spawning takes from the front or instantiates the type's
 * template when nothing usable is left. The root and queues live in one shared `Pool`.
 */
#include "emoji/view/EM_ObjPooledObject.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"
#include "frame/util/EnumName.h"

#include <deque>
#include <map>

namespace EM_Emoji::EM_ObjPooledObject
{
namespace
{

struct Pool
{
    Engine::Ref<Engine::Object> mObjPoolTsf;
    std::map<EmojiType, std::deque<Engine::Ref<Engine::Object>>> mObjectPoolDic;

    // A doomed root counts as none, so no view is hung under an object that is about to go.
    bool HasRoot() const { return mObjPoolTsf && !mObjPoolTsf->IsDoomed(); }
};

} // namespace

void Init()
{
    Pool& pool = Engine::Use<Pool>();
    if (pool.HasRoot())
        return;

    pool.mObjPoolTsf = Engine::Object::Create("EmojiPool");
    pool.mObjPoolTsf->SetActive(false);
    Engine::Log::Info("EM_ObjPooledObject.Init");
    // The queued views belonged to the former root, so they are dropped with it.
    ClearCache();
}

Engine::Object* Spawn(EmojiType type)
{
    // Views that were destroyed while queued are discarded until a live one turns up.
    for (auto& views = Engine::Use<Pool>().mObjectPoolDic[type]; !views.empty();)
    {
        Engine::Object* oldest = views.front().Get();
        views.pop_front();
        if (oldest && !oldest->IsDoomed())
            return oldest;
    }
    return CreateObjByType(type);
}

Engine::Object* CreateObjByType(EmojiType type)
{
    const auto prefab = Engine::Use<Engine::Content>().Load<Engine::Template>(PrefabPathOf(type));
    if (!prefab)
    {
        Engine::Log::Error(QZFrame::EnumName(type) + "预制体路径不存在 Path:" + PrefabPathOf(type));
        return nullptr;
    }
    Engine::Object& view = prefab->Instantiate();
    view.SetActive(true);
    return &view;
}

void Recycle(Engine::Object& obj, EmojiType type)
{
    Pool& pool = Engine::Use<Pool>();
    if (!pool.HasRoot())
    {
        obj.Destroy();
        Engine::Log::Info("EM_ObjPooledObject.Destroy");
        return;
    }
    // The inactive root hides the view without touching its own active flag, so `Spawn` need not
    // activate it again.
    obj.SetParent(pool.mObjPoolTsf.Get());
    pool.mObjectPoolDic[type].emplace_back(obj);
}

void ClearCache()
{
    Engine::Use<Pool>().mObjectPoolDic.clear();
}

void Release()
{
    ClearCache();
    Engine::Log::Info("EM_ObjPooledObject.Release");
}

} // namespace EM_Emoji::EM_ObjPooledObject
