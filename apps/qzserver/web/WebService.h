#pragma once

#include "qzserver/Options.h"

#include <future>
#include <memory>

namespace httplib
{
class Server;
}

namespace PbBase
{
class ReqEntry;
class RespEntry;
class ReqLogin;
class RespLogin;
class ReqRegister;
class RespRegister;
} // namespace PbBase

namespace QZServer
{

class Users;

/// "http://host:port" of a URL.
std::string OriginOf(const std::string& url);

/// Everything that the server offers over HTTP. It answers on threads of its own until it is destroyed.
class WebService
{
public:
    WebService(const Options& options, Users& users, uint16_t gamePort);
    ~WebService();

    const std::string& BaseUrl() const { return _baseUrl; }

private:
    void Bind();
    void AddExchanges();
    void AddFiles();
    void AddHostRoutes();

    PbBase::RespEntry Enter(const PbBase::ReqEntry& request) const;
    PbBase::RespLogin LogIn(const PbBase::ReqLogin& request) const;
    PbBase::RespRegister Register(const PbBase::ReqRegister& request) const;

    const Options& _options;
    Users& _users;
    const std::string _publicHost;
    const uint16_t _gamePort;
    std::string _baseUrl;
    std::unique_ptr<httplib::Server> _http;
    std::future<void> _listening;
};

} // namespace QZServer
