/*
 * Sends blocking HTTP requests to the server's web side and wraps the account calls in protobuf
 * messages. Fetch does the shared work, Get and Post choose the method, and the account helpers
 * build on Post. None of them polls the server, unlike TestClient.
 */
#include "server/TestWeb.h"

#include "qzserver/web/WebService.h"

#include <httplib.h>

namespace Testing
{
namespace
{

// Splits the address into the origin, which the client connects to, and the rest, which `send`
// requests. A transport failure gives status 0 and an empty body instead of an exception, so a
// caller's check on either shows it.
template <class Send>
WebReply Fetch(const std::string& url, Send send)
{
    const std::string origin = QZServer::OriginOf(url);
    httplib::Client client(origin);
    client.set_read_timeout(60);
    client.set_follow_location(true);
    const httplib::Result reply = send(client, url.substr(origin.size()));
    return reply ? WebReply{reply->status, reply->body} : WebReply{};
}

} // namespace

WebReply Get(const std::string& url, const std::string& range)
{
    return Fetch(url, [&](httplib::Client& client, const std::string& path) {
        return client.Get(path, range.empty() ? httplib::Headers{} : httplib::Headers{{"Range", range}});
    });
}

WebReply Post(const std::string& url, const std::string& body)
{
    return Fetch(url, [&](httplib::Client& client, const std::string& path) {
        return client.Post(path, body, "application/octet-stream");
    });
}

PbBase::ErrorCode Register(const QZServer::Server& server, const std::string& account, const std::string& password)
{
    PbBase::ReqRegister request;
    request.set_account(account);
    request.set_password(password);
    // Derived so that tests can predict it: "ann" becomes "annName".
    request.set_nickname(account + "Name");
    PbBase::RespRegister reply;
    reply.ParseFromString(Post(server.BaseUrl() + "/Register", request.SerializeAsString()).body);
    return reply.errcode();
}

PbBase::RespLogin LogIn(const QZServer::Server& server, const std::string& account, const std::string& password)
{
    PbBase::ReqLogin request;
    request.set_account(account);
    request.set_password(password);
    PbBase::RespLogin reply;
    reply.ParseFromString(Post(server.BaseUrl() + "/Login", request.SerializeAsString()).body);
    return reply;
}

PbBase::RespLogin NewAccount(const QZServer::Server& server, const std::string& account)
{
    // The result is ignored, so an account that already exists with this password is simply logged
    // in again.
    Register(server, account, "password");
    return LogIn(server, account, "password");
}

} // namespace Testing
