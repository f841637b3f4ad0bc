#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <typeinfo>

namespace Engine
{

/// Throws `std::logic_error`, naming the kind of reference.
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak reference to an `Owner`. It tests false when empty or when the target is gone; using it then throws.
/// `T` may be incomplete wherever the reference is only held.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? target->GetLife() : nullptr)
    {
    }
    template <class U>
        requires std::derived_from<U, Owner> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target)
    {
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    /// Null when the target is gone.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const
    {
        T* target = Get();
        if (!target)
            ThrowEmptyRef(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const Owner::Life> _life;
};

} // namespace Engine
