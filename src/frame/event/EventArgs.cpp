/*
 * Stamps an event record with its key and sender, and returns it for chaining.
 */
#include "frame/event/EventArgs.h"

#include "engine/scene/Object.h"

namespace QZFrame
{

BaseEventArgs& BaseEventArgs::Config(EventKey type, Engine::Object* sender)
{
    EventType = type;
    Sender = sender;
    return *this;
}

} // namespace QZFrame
