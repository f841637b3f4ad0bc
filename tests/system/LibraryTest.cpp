/*
 * Uses the library as a host would: through its C interface in this process, through its exported
 * symbols, and through a C program built against an installed copy. The fixture passes itself as
 * the callbacks' user pointer, so messages reach whatever `hear` holds at that moment and logged
 * errors collect in `errors`. `module` is the one handle that tests and destructor share; a test
 * that destroys it early must clear it.
 */
#include "support/ChildProcess.h"

#include <qzgames.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <thread>

using namespace Testing;
using testing::HasSubstr;

namespace
{

constexpr const char* SwitchToLudo = R"({"name":"SyncSwitchScene","data":{"gameName":"ludo","app":"qazzo"}})";

/// A host in this process, on the C interface alone.
class LibraryTest : public testing::Test
{
protected:
    // Gets null after a test that has already destroyed its module, so qz_destroy has to accept
    // that. The fixture's members still exist here, so a callback during the destroy can use them.
    ~LibraryTest() override { qz_destroy(module); }

    QzModule* Create()
    {
        QzConfig config{.silent = true, .data_dir = data.Path().c_str(), .callbacks = {.user = this}};
        // A lambda without captures converts to a plain C function pointer; the fixture comes back
        // through `user`. `hear` is looked up at each message, so a test may replace it at any
        // time.
        config.callbacks.message = [](void* user, const char* text) { static_cast<LibraryTest*>(user)->hear(text); };
        config.callbacks.log = [](void* user, QzLogLevel level, const char* text) {
            if (level == QZ_LOG_ERROR)
                static_cast<LibraryTest*>(user)->errors.emplace_back(text);
        };
        return qz_create(&config);
    }

    void SwitchGame() { qz_deliver(module, "VexaMessageManager", "onFlutterMessage", SwitchToLudo); }

    TempFolder data;
    QzModule* module = nullptr;
    std::function<void(const char*)> hear = [](const char*) {};
    std::vector<std::string> errors;
};

TEST_F(LibraryTest, LivesTheSameLifeEachTimeItIsCreated)
{
    std::vector<std::string> heard[3];
    std::string trees[3];
    for (int life = 0; life < 3; ++life)
    {
        hear = [&heard, life](const char* text) { heard[life].push_back(nlohmann::json::parse(text)["name"]); };
        module = Create();
        ASSERT_TRUE(module) << qz_last_error();
        // Only one module may live at a time, so a second create must give null while the first is
        // there.
        EXPECT_FALSE(Create());

        // Delivers from another thread, joined at once, so the message is in before the first
        // frame runs.
        std::jthread([this] { SwitchGame(); }).join();
        for (int frame = 0; frame < 10; ++frame)
            EXPECT_TRUE(qz_frame(module, 1.0 / 60));
        const nlohmann::json screenshot{{"do", "screenshot"}, {"file", data.Path() / "frame.png"}};
        ASSERT_TRUE(qz_inspect(module, screenshot.dump().c_str())) << qz_last_error();
        // Copied into a string here, before the module that gave the text is destroyed.
        trees[life] = qz_inspect(module, R"({"do":"tree"})");
        // Clears the member first, so that the destructor does not destroy the same module again.
        qz_destroy(std::exchange(module, nullptr));
    }
    // Without this, three empty lists would pass the comparison below.
    EXPECT_THAT(heard[0], testing::Contains("GetBaseInfo"));
    EXPECT_THAT(heard, testing::Each(heard[0]));
    EXPECT_THAT(trees, testing::Each(trees[0]));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LibraryTest, ACallbackCannotRunAFrameAndItsDestroyWaitsForTheFramesEnd)
{
    module = Create();
    // Set only after Create, so that a message sent during creation does not already destroy the
    // module.
    hear = [this](const char*) {
        EXPECT_FALSE(qz_frame(module, 1));
        qz_destroy(std::exchange(module, nullptr));
    };
    SwitchGame();
    // The pointer is passed before the callback clears the member, so the frame still works on the
    // module that is being destroyed under it. It reports false because there is no next frame.
    EXPECT_FALSE(qz_frame(module, 1.0 / 60));

    // As two modules cannot live together, this succeeds only if the callback's destroy was really
    // carried out.
    module = Create();
    EXPECT_TRUE(module) << qz_last_error();
}

TEST_F(LibraryTest, MisuseFailsWithoutHarm)
{
    EXPECT_FALSE(qz_create(nullptr));
    EXPECT_THAT(qz_last_error(), HasSubstr("data folder"));
    EXPECT_FALSE(qz_frame(nullptr, 1));

    module = Create();
    qz_deliver(module, nullptr, nullptr, nullptr);
    qz_deliver(module, "Nobody", "listens", "");
    qz_resize(module, 0, -5);
    EXPECT_FALSE(qz_inspect(module, "{"));
    EXPECT_TRUE(qz_frame(module, NAN));
    // Exactly one error: the null delivery, the impossible size, the broken JSON and the NaN frame
    // time must log none.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Nobody")));

    qz_quit(module);
    // The module still exists after quitting, until the destructor, but runs no more frames.
    EXPECT_FALSE(qz_frame(module, 1));
}

TEST(Library, ExportsOnlyItsEntryPoints)
{
    ChildProcess symbols({"nm", "-D", "--defined-only", "--format=just-symbols", BuildFolder() / "lib/libqzgames.so"});
    int count = 0;
    for (; const auto symbol = symbols.ReadLine(); ++count)
        EXPECT_TRUE(symbol->starts_with("qz_") || symbol->starts_with("Java_qzgames_")) << *symbol;
    // Guards against a pass in which nm listed nothing and the loop checked nothing.
    EXPECT_GT(count, 0);
}

TEST(Library, OnceInstalledServesAHostWrittenInC)
{
    const TempFolder folder;
    const std::string prefix = folder.Path() / "prefix";
    const std::string build = folder.Path() / "build";
    // Each command needs what the one before it left: the installed prefix, the configured build
    // folder, then the built program. The loop therefore stops at the first failure.
    const std::vector<std::vector<std::string>> commands = {
        {"cmake", "--install", BuildFolder(), "--prefix", prefix},
        {"cmake", "-G", "Ninja", "-S", SourceFolder() / "docs/example-host", "-B", build,
         "-DCMAKE_PREFIX_PATH=" + prefix, "-DCMAKE_C_COMPILER=" QZ_C_COMPILER, "-DCMAKE_C_FLAGS=" QZ_SANITIZE_FLAG,
         "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize-link-c++-runtime -lstdc++"},
        {"cmake", "--build", build},
        {build + "/host", folder.Path() / "data"},
    };
    for (const auto& command : commands)
    {
        ChildProcess program(command);
        ASSERT_EQ(program.Wait(), 0) << command[1] << ": " << program.ErrorOutput();
    }
}

} // namespace
