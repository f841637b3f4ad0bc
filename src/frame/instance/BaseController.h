#pragma once

#include "frame/instance/Singleton.h"

namespace QZFrame
{

/// A singleton that the game's entry starts and stops.
template <class T>
class BaseController : public Singleton<T>
{
public:
    virtual ~BaseController() = default;

    virtual void Init() = 0;
    /// May end with `ClearInstance()`.
    virtual void Shutdown() = 0;
};

} // namespace QZFrame
