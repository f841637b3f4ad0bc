/*
 * Ties part of the reference count to the lives of objects. Each `Require` adds an entry and a
 * retain; the entry goes with one release, in `Dequire` or when `IsUnused` finds its object gone,
 * so that query can itself lower the count.
 */
#include "assets/loader/Reference.h"

#include <algorithm>

namespace QZFrame::AssetBundlesTool
{

void Reference::Require(const Engine::Owner& obj)
{
    _requires.emplace_back(obj);
    Retain();
}

void Reference::Dequire(const Engine::Owner& obj)
{
    // An object required twice has two entries, and one call removes one of them.
    const auto found = std::ranges::find_if(_requires, [&](const auto& each) { return each.Get() == &obj; });
    if (found == _requires.end())
        return;
    _requires.erase(found);
    Release();
}

bool Reference::IsUnused()
{
    for (size_t gone = std::erase_if(_requires, [](const auto& obj) { return !obj; }); gone > 0; --gone)
        Release();
    return refCount < 1;
}

} // namespace QZFrame::AssetBundlesTool
