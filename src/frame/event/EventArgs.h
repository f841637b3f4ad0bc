#pragma once

#include "engine/core/Ref.h"

#include <compare>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine
{
class Object;
}

namespace QZFrame
{

/// A value of any enumeration. Equal numbers of two enumerations are different keys.
struct EventKey
{
    EventKey() = default;

    template <class Enum>
        requires std::is_enum_v<Enum>
    EventKey(Enum key) : type(&typeid(Enum)), value(static_cast<int64_t>(key))
    {
    }

    friend std::strong_ordering operator<=>(const EventKey& a, const EventKey& b)
    {
        return a.value != b.value ? a.value <=> b.value : std::type_index(*a.type) <=> std::type_index(*b.type);
    }
    friend bool operator==(const EventKey& a, const EventKey& b) { return a.value == b.value && *a.type == *b.type; }

    const std::type_info* type = &typeid(void);
    int64_t value = 0;
};

/// The record of a pooled event. The hub reuses it after the emission, so a listener must not keep it.
class BaseEventArgs
{
public:
    virtual ~BaseEventArgs() = default;

    virtual BaseEventArgs& Config(EventKey type, Engine::Object* sender);
    virtual void Dispose() { Sender = nullptr; }

    EventKey EventType;
    Engine::Ref<Engine::Object> Sender;
};

template <class T>
class ComEventArgs : public BaseEventArgs
{
public:
    using BaseEventArgs::Config;

    ComEventArgs& Config(EventKey type, std::vector<T> args)
    {
        BaseEventArgs::Config(type, nullptr);
        Args = std::move(args);
        return *this;
    }

    std::vector<T> Args;
};

class CommonStringEventArgs : public ComEventArgs<std::string>
{
public:
    CommonStringEventArgs() { Args = {""}; }
};

class CommonIntEventArgs : public ComEventArgs<int>
{
};

class CommonFloatEventArgs : public ComEventArgs<float>
{
};

} // namespace QZFrame
