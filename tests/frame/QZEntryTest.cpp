/*
 * Checks the life of the whole frame: start, shutdown, restart, a change of scene and a start that
 * fails half way. Tests set the frame up through its component in markup, then look at the static
 * service pointers, the objects left in the scene and the events announced. Much of the state is
 * static and outlives a scene, so what an earlier frame leaves behind matters as much as what the
 * new one creates. The last tests cover the asset updater and the stored language.
 */
#include "assets/AssetBundleConfig.h"
#include "engine/content/Template.h"
#include "engine/core/Services.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "frame/FrameMsg.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/dialogs/QZTcpRelinkLoading.h"
#include "frame/dialogs/QZTips.h"
#include "frame/event/EventMgr.h"
#include "frame/res/ResourcesMgr.h"
#include "frame/timer/TimerMgr.h"
#include "frame/ui/UIMgr.h"
#include "support/frame/ContentOverlay.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

using namespace QZFrame;

namespace
{

class FrameEntryTest : public Testing::FrameTest
{
protected:
    void LoadScene(const std::string& objects)
    {
        Engine::Use<Engine::Scenes>().Load(
            "Test", Engine::Template::Parse("<Scene>" + objects + "</Scene>", "Test.xml"), Engine::SceneMode::Single);
        // Gives the new scene a frame to come up before the test looks at it.
        Step();
    }
};

TEST_F(FrameEntryTest, ShutdownLeavesNothingAndTheFrameStartsAgain)
{
    // The second round runs on the frame made at the end of the first, so leftovers of the
    // shutdown would show there.
    for (int round = 0; round < 2; ++round)
    {
        QZMessageBox::Show("Title", "Text");
        QZTips::Show("Toast");
        QZLoading::Show(0.5f);
        QZTcpRelinkLoading::Instance().Show();
        Step();
        EXPECT_EQ(TextAt("Alert/Title/LabContent"), "Text");
        EXPECT_EQ(QZEntry::Config->Panels.RemainTime, 60);

        QZEntry::Timer->StartTime("Stale", 0.1f, [] { ADD_FAILURE(); });
        EventMgr::On(FrameMsg::Quit, [] { ADD_FAILURE(); });
        QZEntry::Shutdown();
        // A repeated shutdown must do no harm.
        QZEntry::Shutdown();
        // Ten steps outlast the timer's 0.1 seconds, so a timer that survived would fire here.
        Step(10);
        EventMgr::Emit(FrameMsg::Quit);
        EXPECT_FALSE(QZEntry::Socket || QZEntry::Tcp || QZEntry::Res || QZEntry::Event || QZEntry::Audio ||
                     QZEntry::Http || QZEntry::Timer || QZEntry::Lang || QZEntry::UI || QZEntry::Config ||
                     QZEntry::HeartBeat || QZEntry::Relink || QZEntry::MainCamera);
        EXPECT_EQ(Canvas().ChildCount(), 0U);
        Make("<Object><QZEntry/></Object>");
    }
}

TEST_F(FrameEntryTest, ANewSceneGetsAWorkingFrameInTheHostsRunMode)
{
    // With this attribute the frame goes away together with its scene.
    RestartFrame({.runType = RunModeType::Jovalo, .attributes = R"(isDontDestroyOnLoad="false")"});
    QZMessageBox::Show("Old", "Text");
    QZTips::Show("Old");
    int announced = 0;
    EventMgr::On(FrameMsg::FrameInitComplete, [&] { ++announced; });

    LoadScene(R"(<Object><Canvas/></Object><Object><QZEntry productName="ludo"/></Object>)");
    // The listener was added under the old frame, yet hears the new one finish.
    EXPECT_EQ(announced, 1);
    // The new scene's markup names no run mode; it is carried over from the frame before.
    EXPECT_TRUE(QZEntry::IsFlutter());
    EXPECT_EQ(GlobalData::FileName(), "ludo_ver");
    // Longer than a toast lasts, so the old toast has run out before the new one is shown.
    Step(70);
    QZMessageBox::Show("New", "Text");
    QZTips::Show("New");
    EXPECT_EQ(TextAt("Alert/New/TopBar/LabTitle"), "New");
    EXPECT_EQ(TextAt("LabTips"), "New");
}

TEST_F(FrameEntryTest, ASceneWithoutACanvasHasNoLayers)
{
    QZEntry::Shutdown();
    LoadScene("<Object><QZEntry/></Object>");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("没有找到Canvas，请创建Canvas")));
    EXPECT_EQ(GlobalData::ProductName, "QZGames");
    // The start goes on without a canvas, so callers must expect a null layer.
    EXPECT_EQ(QZEntry::UI->GetLayer(UILayerType::Top), nullptr);
    EXPECT_EQ(QZEntry::UI->GetDesignWidth(), 0);
}

TEST_F(FrameEntryTest, AFailingStepEndsTheStartUpButKeepsWhatIsDone)
{
    QZEntry::Shutdown();
    Step();
    // An unclosed brace makes the configuration unreadable. It must be in place before the frame
    // is made, because the start reads it.
    const Testing::ContentOverlay content(std::map<std::string, std::string>{{"Config/BaseConfig.json", "{"}});
    EventMgr::On(FrameMsg::FrameInitComplete, [] { ADD_FAILURE(); });
    Make("<Object><QZEntry/></Object>");
    Step();
    EXPECT_EQ(TakeErrors().size(), 1U);
    // The timer is set up before the configuration step and stays; the UI would have come after
    // it.
    EXPECT_TRUE(QZEntry::Timer);
    EXPECT_FALSE(QZEntry::UI);
}

TEST_F(FrameEntryTest, OneUpdaterRunsAtATimeAndGoesWhenTheAssetsAreReady)
{
    using AssetBundlesTool::AssetBundleConfig;
    const auto updaters = [] {
        return std::ranges::count(Engine::Use<Engine::World>().Roots(), "AssetBundleUpdater", &Engine::Object::Name);
    };
    QZEntry::InitAssetBundle("http://127.0.0.1:9/Built/", LanguageType::Thai);
    // Outside asset bundle mode the call creates no updater.
    Step();
    EXPECT_EQ(updaters(), 0);
    EXPECT_EQ(AssetBundleConfig::UpdateUrl, "");

    QZEntry::Res->Type = ResLoadType::AssetBundle;
    AssetBundleConfig::UpdateUrlTest = "http://127.0.0.1:9/Test/";
    QZEntry::InitAssetBundle("http://127.0.0.1:9/First/", LanguageType::Thai);
    QZEntry::InitAssetBundle("", LanguageType::Viet);
    Step();
    EXPECT_EQ(updaters(), 1);
    // The test address wins over the one passed in, while the language is that of the later call.
    EXPECT_EQ(AssetBundleConfig::UpdateUrl, "http://127.0.0.1:9/Test/");
    EXPECT_EQ(AssetBundleConfig::Language, LanguageType::Viet);

    EventMgr::Emit(FrameMsg::FrameInitComplete);
    Step();
    EXPECT_EQ(updaters(), 0);
}

TEST_F(FrameEntryTest, AStoredLanguageThatDoesNotExistReadsAsChinese)
{
    // Valid numbers run from 0 to 8, so -1 and 9 lie just outside and fall back.
    for (const auto& [stored, language] : std::map<int, LanguageType>{
             {-1, LanguageType::SimpleC}, {0, LanguageType::Arab}, {8, LanguageType::Viet}, {9, LanguageType::SimpleC}})
    {
        Engine::Preferences::SetInt("LocalLanguage", stored);
        // Reads the preference again; without it the value from the start would remain.
        GlobalData::Reset();
        EXPECT_EQ(GlobalData::LangType, language) << stored;
    }
}

} // namespace
