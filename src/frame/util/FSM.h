#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

namespace QZFrame
{

class FSMState
{
public:
    virtual ~FSMState() = default;

    virtual void OnEnter(const std::any& data) = 0;
    virtual void OnExit() = 0;
    virtual void Update(const std::any& data) = 0;
    virtual std::string GetName() const = 0;
};

/// A state machine. A derived one adds its states in `AddStates` and picks the first by setting `m_StateCur`.
class FSM
{
public:
    virtual ~FSM() = default;

    /// Call this once the machine is constructed.
    void Init() { AddStates(); }
    /// The first state of a name stays.
    void AddState(const std::shared_ptr<FSMState>& state) { m_States.emplace(state->GetName(), state); }
    void RemoveState(const FSMState& state) { m_States.erase(state.GetName()); }

    /// Does nothing without a current state, or when the next one is unknown or the same.
    virtual void SwitchTo(const std::string& nextState, const std::any& data = {});
    void Update(const std::any& data = {});
    /// Empty without a current state.
    std::string GetCurState() const { return m_StateCur ? m_StateCur->GetName() : ""; }

protected:
    virtual void AddStates() {}

    std::map<std::string, std::shared_ptr<FSMState>> m_States;
    std::shared_ptr<FSMState> m_StateCur;
};

} // namespace QZFrame
