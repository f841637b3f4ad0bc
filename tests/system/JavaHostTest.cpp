/*
 * Runs a Java host program in a child JVM and judges it by what it prints and by its error output.
 * Both tests go through Run, which fills `printed` and `log` before the expectations read them.
 * One test also serves the game from this process, on a second thread, while the JVM plays; the
 * other starts no server.
 */
#include "qzserver/HostApi.h"
#include "qzserver/Server.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace
{

/// A real JVM that loads the library and runs tests/system/java.
class JavaHostTest : public testing::Test
{
protected:
    void Run(const std::string& game, int frames, const std::string& setting)
    {
        const TempFolder data;
        // The JVM handles faults of its own, and frees little when it ends.
        ChildProcess java({"java", "-Xcheck:jni", "-Djava.library.path=" + (BuildFolder() / "lib").string(), "-cp",
                           BuildFolder() / "java", "qzgames.plugin.StandInApp", data.Path(), game,
                           QZServer::HostToken(1001), std::to_string(frames), setting},
                          {"LD_PRELOAD=" QZ_PRELOAD, "ASAN_OPTIONS=handle_segv=0:detect_leaks=0"});
        // The lines run out when the program closes its output, so `printed` is complete before
        // the wait for its exit status.
        while (const auto line = java.ReadLine())
            printed.push_back(*line);
        const int status = java.Wait();
        log = java.ErrorOutput();
        // A failed ASSERT leaves only Run; the calling test still goes on to its own expectations.
        ASSERT_EQ(status, 0) << log;
        EXPECT_THAT(printed, Not(Contains(HasSubstr("WARNING")))) << "from the JVM's checks of our JNI calls";
    }

    std::vector<std::string> printed;
    std::string log;
};

TEST_F(JavaHostTest, SwitchesToLudoAndReachesTheRoom)
{
    QZServer::Server server;
    const std::string entry = "QZEntry=" + server.EntryUrl();
    // Run blocks the test's own thread, so the server is polled on this one. Declared after the
    // server, the thread is stopped and joined before the server is destroyed.
    const std::jthread serving([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            if (!server.Poll())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });

    Run("ludo", 24'000, entry);
    // Other lines may come between these, and their order is not checked.
    EXPECT_THAT(printed,
                IsSupersetOf({"heard SyncSwitchScene", "scene ludo 1 true true", "heard SendEnterRoomSuccess",
                              "window show", "window quit", "emoji true", "frames per second 60", "heard QuitRoom"}))
        << log;
    EXPECT_THAT(printed, Contains(HasSubstr("UIRoom")));
    EXPECT_THAT(log, HasSubstr("Java 🎲"));
    EXPECT_THAT(log, HasSubstr("this activity cannot unload"));
}

TEST_F(JavaHostTest, GoesOnWithoutThePlugInsClass)
{
    Run("ludo", 3, "JavaUtilsClass=no.such.Plugin");
    // The setting names the class with dots, the JVM's error with slashes.
    EXPECT_THAT(log, HasSubstr("NoClassDefFoundError: no/such/Plugin"));
    EXPECT_THAT(printed, Contains("window quit"));
}

} // namespace
