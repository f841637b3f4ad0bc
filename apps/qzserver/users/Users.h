#pragma once

#include "protocol/common/enum.pb.h"
#include "protocol/common/errorCode.pb.h"
#include "qzserver/Options.h"

#include <map>
#include <mutex>

namespace QZServer
{

/// Whom a token stands for.
struct Identity
{
    uint32_t userId = 0;
    bool hosted = false; ///< Signed by a host, not handed out by a login.
};

/// Accounts, tokens, profiles and wallets. The web threads and the games share it, so every member is thread-safe.
class Users
{
public:
    explicit Users(const Options& options) : _options(options) {}

    PbBase::ErrorCode Register(const std::string& account, const std::string& password, const std::string& nickName);

    struct Login
    {
        uint32_t userId = 0;
        std::string token;
    };
    /// Nothing for an unknown account or a wrong password.
    std::optional<Login> LogIn(const std::string& account, const std::string& password);
    std::optional<Identity> Identify(const std::string& token) const;

    bool IsBot(uint32_t userId) const;
    Profile GetProfile(uint32_t userId, const std::string& baseUrl) const;

    Wallet GetWallet(uint32_t userId) const;
    void SetWallet(uint32_t userId, Wallet wallet);
    /// Takes the price (hundredths of a diamond, or whole gold beans) from the wallet, or says what is lacking.
    PbBase::ErrorCode Pay(uint32_t userId, PbBase::EnumCurrencyType currency, uint32_t price);

private:
    struct Account
    {
        uint32_t userId = 0;
        std::string salt;
        std::string passwordHash;
    };

    std::optional<uint32_t> CheckPassword(const std::string& account, const std::string& password) const;

    const Options& _options;
    mutable std::mutex _mutex;
    std::map<std::string, Account> _accounts;
    std::map<uint32_t, std::string> _nickNames;
    std::map<std::string, uint32_t> _tokens;
    std::map<uint32_t, Wallet> _wallets;
};

} // namespace QZServer
