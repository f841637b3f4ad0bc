/*
 * Keeps the server addresses as shared static state. Reset fills the Entry URLs from the settings,
 * EntryUrl picks one by run mode, and Store takes over the service's reply.
 */
#include "net/CBaseHttp.h"

#include "engine/platform/Settings.h"
#include "frame/GlobalData.h"
#include "protocol/common/http.pb.h"

namespace QZFrame
{

void CBaseHttp::Reset()
{
    const auto& settings = Engine::Use<Engine::Settings>();
    JVDevEntry = settings.Text("JVDevEntry");
    QZDevEntry = settings.Text("QZDevEntry");
    JVEntry = settings.Text("JVEntry");
    QZEntry = settings.Text("QZEntry");
    LocalEntry.clear();
    // An empty reply clears what an earlier run had stored.
    Store({});
}

const std::string& CBaseHttp::EntryUrl(bool isDev)
{
    switch (GlobalData::RunType)
    {
    case RunModeType::Jovalo: return isDev ? JVDevEntry : JVEntry;
    case RunModeType::Qazzo: return isDev ? QZDevEntry : QZEntry;
    // Other run modes ignore `isDev`.
    default: return LocalEntry;
    }
}

void CBaseHttp::Store(const PbBase::RespEntry& reply)
{
    // Overwrites everything, so a field the reply lacks is emptied too.
    Login = reply.loginurl();
    Register = reply.registerurl();
    TcpIp = reply.tcpurl().host();
    Port = reply.tcpurl().port();
    ABPath = reply.bundleurl();
    OpenLog = reply.openlog();
}

} // namespace QZFrame
