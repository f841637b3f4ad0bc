#pragma once

#include "assets/StoreServer.h"
#include "support/frame/FrameTest.h"

#include <set>

namespace Testing
{

/// A Ludo frame in bundle mode whose updater fetches from a store over loopback HTTP into the cache folder.
class UpdateFixture : public FrameTest
{
protected:
    explicit UpdateFixture(const std::filesystem::path& store = BuildFolder() / "bundles");

    static FrameOptions BundleMode();
    /// The folder of the language that the updates use.
    static std::filesystem::path Store(const std::filesystem::path& root) { return root / "Eng"; }

    /// Starts an update as the start-up chain does, with the virtual disk on or off.
    void StartUpdate(bool vfs = false);
    /// A new run on the same cache, with the store as it is then.
    void RestartRun();
    /// Steps until the assets are announced ("ready") or a box asks (its text). Empty when neither happens.
    std::string RunToEnd(double seconds = 120);
    /// Steps frames while the condition is false; false when it stays so.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 120);

    static std::string Common(const char* key);

    /// Every bundle of the version file is in the cache with the store's bytes, loose or in the data file.
    void ExpectCompleteCache(bool vfs = false) const;
    /// No file of the cache under a final name differs from the store's, and nothing changed outside the cache.
    void ExpectNoHalfFiles() const;

    std::filesystem::path Cache() const { return dataFolder.Path() / "cache"; }
    std::vector<std::string> BundleNames() const;

    std::filesystem::path storeRoot;
    std::optional<StoreServer> store;
    bool ready = false;

private:
    void Listen();
    std::set<std::filesystem::path> OutsideCache() const;

    std::set<std::filesystem::path> _outside;
};

} // namespace Testing
