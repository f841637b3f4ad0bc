/*
 * Registers and checks accounts, hands out and resolves tokens, and keeps nicknames and wallets,
 * all in memory. One mutex guards the maps and is held just around their use; password hashing and
 * token making run outside it, so a slow hash does not hold up other threads. A login passes
 * CheckPassword and gets a random token, which Identify later turns back into the user.
 */
#include "qzserver/users/Users.h"

#include "qzserver/users/Crypto.h"

#include <charconv>

namespace QZServer
{
namespace
{

constexpr uint32_t DebugUserId = 30161;
constexpr uint32_t FirstAccountId = 100'001;
constexpr size_t LongestText = 128;
constexpr size_t TokenIdDigits = 10;

bool IsUsable(const std::string& text)
{
    return !text.empty() && text.size() <= LongestText;
}

} // namespace

PbBase::ErrorCode Users::Register(const std::string& account, const std::string& password, const std::string& nickName)
{
    if (!IsUsable(account) || !IsUsable(password))
        return PbBase::LoginAccountOrPasswordError;

    const std::string salt = Crypto::Random(16);
    const std::string hash = Crypto::HashPassword(password, salt);

    const std::lock_guard lock(_mutex);
    // Accounts are never removed, so their number, read under the lock, gives unique ids: 100'001,
    // then 100'002.
    const auto userId = static_cast<uint32_t>(FirstAccountId + _accounts.size());
    if (account == _options.debugAccount || !_accounts.emplace(account, Account{userId, salt, hash}).second)
        return PbBase::RegisterAccountExit;
    _nickNames[userId] = IsUsable(nickName) ? nickName : account;
    return PbBase::OK;
}

std::optional<uint32_t> Users::CheckPassword(const std::string& account, const std::string& password) const
{
    // The debug account has no entry in _accounts. An empty name never matches it, even when none
    // is configured.
    if (!account.empty() && account == _options.debugAccount)
        return Crypto::Equal(password, _options.debugPassword) ? std::optional(DebugUserId) : std::nullopt;

    // An unknown account leaves this with an empty hash, which no 64-digit result can equal.
    Account stored;
    {
        const std::lock_guard lock(_mutex);
        if (const auto found = _accounts.find(account); found != _accounts.end())
            stored = found->second;
    }
    // Hashed for an unknown account too, so that the time taken does not tell which accounts exist.
    if (!Crypto::Equal(Crypto::HashPassword(password, stored.salt), stored.passwordHash))
        return std::nullopt;
    return stored.userId;
}

std::optional<Users::Login> Users::LogIn(const std::string& account, const std::string& password)
{
    const auto userId = CheckPassword(account, password);
    if (!userId)
        return std::nullopt;

    Login login{*userId, Crypto::Random(32)};
    const std::lock_guard lock(_mutex);
    _tokens[login.token] = login.userId;
    return login;
}

std::optional<Identity> Users::Identify(const std::string& token) const
{
    // A host's token starts with the user id in decimal, at most ten digits for 32 bits. No
    // leading digits, or too large a number, leaves 0, and the token is then looked up as a
    // login's; so is one that fails the comparison.
    uint32_t claimedId = 0;
    std::from_chars(token.data(), token.data() + std::min(token.size(), TokenIdDigits), claimedId);
    if (claimedId != 0 && Crypto::Equal(token, HostToken(claimedId, _options.hostKey)))
        return Identity{claimedId, true};

    const std::lock_guard lock(_mutex);
    const auto found = _tokens.find(token);
    if (found == _tokens.end())
        return std::nullopt;
    return Identity{found->second, false};
}

bool Users::IsBot(uint32_t userId) const
{
    // A configured isBot replaces the id range entirely.
    return _options.isBot ? _options.isBot(userId) : userId >= FirstBotId && userId <= LastBotId;
}

Profile Users::GetProfile(uint32_t userId, const std::string& baseUrl) const
{
    Profile profile = ProfileOf(userId, baseUrl);
    const std::lock_guard lock(_mutex);
    if (const auto found = _nickNames.find(userId); found != _nickNames.end())
        profile.name = found->second;
    else if (userId == DebugUserId && !_options.debugAccount.empty())
        profile.name = _options.debugAccount;
    return profile;
}

Wallet Users::GetWallet(uint32_t userId) const
{
    const std::lock_guard lock(_mutex);
    const auto found = _wallets.find(userId);
    return found != _wallets.end() ? found->second : _options.wallet;
}

void Users::SetWallet(uint32_t userId, Wallet wallet)
{
    const std::lock_guard lock(_mutex);
    _wallets[userId] = wallet;
}

PbBase::ErrorCode Users::Pay(uint32_t userId, PbBase::EnumCurrencyType currency, uint32_t price)
{
    const std::lock_guard lock(_mutex);
    // A user's first payment starts from a copy of the configured wallet. The lock spans the check
    // and the deduction, so two payments at once cannot spend the same money.
    Wallet& wallet = _wallets.try_emplace(userId, _options.wallet).first->second;
    if (currency == PbBase::GoldBean)
    {
        // Compared in 64 bits, where a signed balance and an unsigned price both keep their value.
        if (int64_t{wallet.goldBeans} < price)
            return PbBase::GoldBeanNotEnough;
        wallet.goldBeans -= static_cast<int32_t>(price);
        return PbBase::OK;
    }
    // Any other currency is charged as diamonds.
    if (wallet.diamonds < price)
        return PbBase::DiamondNotEnough;
    wallet.diamonds -= price;
    return PbBase::OK;
}

} // namespace QZServer
