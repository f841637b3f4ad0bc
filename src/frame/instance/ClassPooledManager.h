#pragma once

#include "engine/core/Services.h"

#include <any>
#include <deque>
#include <memory>

/// A plain object that can be reused through `ClassPooledManager`.
class ClassPooledObject
{
public:
    virtual ~ClassPooledObject() = default;

    /// It is being handed out.
    virtual void New(const std::any& /*param*/) {}
    /// For the holder to call; the pool never does.
    virtual void DestroyClass() {}
    /// It is being given back.
    virtual void Recycle() {}

    /// Whether it sits in its pool.
    bool IsDelete() const { return m_bDelete; }
    void SetDelete(bool isDelete) { m_bDelete = isDelete; }

private:
    bool m_bDelete = false;
};

/// One first-in, first-out pool for each class.
template <std::derived_from<ClassPooledObject> T>
class ClassPooledManager
{
public:
    static std::shared_ptr<T> Spawn(const std::any& param = {})
    {
        auto& pool = Engine::Use<ClassPooledManager>()._pool;
        std::shared_ptr<T> object = pool.empty() ? std::make_shared<T>() : std::move(pool.front());
        if (!pool.empty())
            pool.pop_front();
        object->New(param);
        object->SetDelete(false);
        return object;
    }

    /// Ignores an object that is missing or already pooled.
    static void Recycle(std::shared_ptr<T> object)
    {
        if (!object || object->IsDelete())
            return;
        object->Recycle();
        object->SetDelete(true);
        Engine::Use<ClassPooledManager>()._pool.push_back(std::move(object));
    }

private:
    std::deque<std::shared_ptr<T>> _pool;
};
