#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace QZFrame::AssetBundlesTool
{

/// Counts who uses something: by hand, or for as long as an object lives.
class Reference : public Engine::Owner
{
public:
    virtual ~Reference() = default;

    virtual void Retain() { ++refCount; }
    virtual void Release() { --refCount; }

    /// Retains until the object is gone or `Dequire`d.
    void Require(const Engine::Owner& obj);
    void Dequire(const Engine::Owner& obj);
    bool IsUnused();

    int refCount = 0;

private:
    std::vector<Engine::Ref<const Engine::Owner>> _requires;
};

} // namespace QZFrame::AssetBundlesTool
