/*
 * Builds the login and register requests and posts them through the shared HTTP manager. None of
 * these functions is a coroutine: they hand on the task of Post, so the reply, a refusal included,
 * is for the caller to await and read.
 */
#include "room/standalone/Accounts.h"

#include "engine/platform/Settings.h"
#include "frame/QZEntry.h"
#include "net/CBaseHttp.h"
#include "net/http/HttpMgr.h"
#include "protocol/common/http.pb.h"

namespace QZFrame::Accounts
{

Engine::Task<PbBase::RespLogin> Login(const std::string& account, const std::string& password)
{
    PbBase::ReqLogin request;
    // Copied into the request before the task is handed back, so callers may pass temporaries.
    request.set_account(account);
    request.set_password(password);
    return QZEntry::Http->Post<PbBase::RespLogin>(CBaseHttp::Login, request);
}

Engine::Task<PbBase::RespLogin> LoginForDebugging()
{
    const Engine::Settings& settings = Engine::Use<Engine::Settings>();
    return Login(settings.Text("DebugAccount"), settings.Text("DebugPassword"));
}

Engine::Task<PbBase::RespRegister> Register(const std::string& account, const std::string& password)
{
    PbBase::ReqRegister request;
    request.set_account(account);
    request.set_password(password);
    request.set_nickname(account + "Name");
    return QZEntry::Http->Post<PbBase::RespRegister>(CBaseHttp::Register, request);
}

} // namespace QZFrame::Accounts
