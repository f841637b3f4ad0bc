#include "frame/util/FSM.h"

namespace QZFrame
{

void FSM::SwitchTo(const std::string& nextState, const std::any& data)
{
    const auto found = m_States.find(nextState);
    if (!m_StateCur || nextState == GetCurState() || found == m_States.end())
        return;

    // Held here, for a state may remove itself or the other as it runs.
    const std::shared_ptr<FSMState> previous = m_StateCur;
    const std::shared_ptr<FSMState> next = found->second;
    previous->OnExit();
    m_StateCur = next;
    next->OnEnter(data);
}

void FSM::Update(const std::any& data)
{
    if (const std::shared_ptr<FSMState> state = m_StateCur)
        state->Update(data);
}

} // namespace QZFrame
