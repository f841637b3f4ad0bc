/*
 * Raises the event with which a game component reports that its initialisation is done.
 */
#include "billiards/game/support/BaseGameComponent.h"

#include "billiards/game/BilliardsEvents.h"
#include "frame/QZEntry.h"
#include "frame/event/EventUtility.h"

namespace Billiards
{
void BaseGameComponent::InitComplete()
{
    QZFrame::EventUtility::SendComEvent(QZFrame::QZEntry::Event, EnumEventUI::GameComponentInitComplete);
}
} // namespace Billiards
