#pragma once

#include "protocol/common/http.pb.h"
#include "qzserver/Server.h"

namespace Testing
{

struct WebReply
{
    int status = 0;
    std::string body;
};

/// Follows redirects. `range` is the value of a Range header, if any.
WebReply Get(const std::string& url, const std::string& range = {});
WebReply Post(const std::string& url, const std::string& body);

PbBase::ErrorCode Register(const QZServer::Server& server, const std::string& account, const std::string& password);
PbBase::RespLogin LogIn(const QZServer::Server& server, const std::string& account, const std::string& password);
/// Registers the account and logs in.
PbBase::RespLogin NewAccount(const QZServer::Server& server, const std::string& account);

} // namespace Testing
