#pragma once

#include "engine/task/Task.h"

#include <string>

namespace PbBase
{
class RespLogin;
class RespRegister;
} // namespace PbBase

/// The account service of a run without a host. When an exchange fails it is logged, and nothing after the await runs.
namespace QZFrame::Accounts
{

Engine::Task<PbBase::RespLogin> Login(const std::string& account, const std::string& password);
/// With the debug account of the settings.
Engine::Task<PbBase::RespLogin> LoginForDebugging();
/// The nickname is the account followed by "Name".
Engine::Task<PbBase::RespRegister> Register(const std::string& account, const std::string& password);

/// Into a game's session. A refusal's values are empty.
template <class Session>
void CopyLogin(const std::same_as<PbBase::RespLogin> auto& login)
{
    Session::Token = login.token();
    Session::User.userId = login.userid();
    Session::User.nickName = login.nickname();
}

} // namespace QZFrame::Accounts
