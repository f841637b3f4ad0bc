/*
 * Checks the message box, toast, loading screen and reconnect spinner through what a player would
 * see and tap. Answers reach a test in two ways, by the callback given to the box and by a
 * coroutine that waits on it, and both write into one trace, so a single string shows who was told
 * what and in which order. Closed boxes and expired toasts go back into use, which the tests see
 * from object identity and from the number of children in a layer.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/dialogs/QZLoading.h"
#include "frame/dialogs/QZMessageBox.h"
#include "frame/dialogs/QZTcpRelinkLoading.h"
#include "frame/dialogs/QZTips.h"
#include "frame/ui/UIMgr.h"
#include "support/frame/FrameTest.h"

#include <algorithm>

using namespace QZFrame;
using EventId = QZMessageBox::EventId;

namespace
{

class DialogsTest : public Testing::FrameTest
{
protected:
    /// Its callback writes the title and the answer into the trace.
    QZMessageBox& Ask(const std::string& title, bool isShowNo = true)
    {
        const auto record = [this, title](EventId answer) {
            trace += title + (answer == EventId::Ok ? ":ok " : ":no ");
        };
        return QZMessageBox::Show(title, "Text", "Yes", "No", record, isShowNo);
    }

    // Callers drop the returned task, so the coroutine has to run on without it. It takes
    // pointers, so the box and the trace must outlive the wait.
    static Engine::Task<> Await(QZMessageBox* box, std::string* trace)
    {
        const bool ok = co_await box->Wait();
        *trace += ok ? "waiter:ok " : "waiter:no ";
    }

    static Engine::Object& Layer(UILayerType layer) { return *QZEntry::UI->GetLayer(layer); }

    std::string trace;
};

TEST_F(DialogsTest, BoxesStackAndAreReusedWithTheirNewTextsAndCallback)
{
    QZMessageBox& first = Ask("First");
    QZMessageBox& second = Ask("Second", false);
    EXPECT_FALSE(FindActive("Second/BtnGroup/BtnNo"));
    // Both boxes have this button; the tap must reach the upper one, which leaves the first open.
    Tap("BtnYes");
    EXPECT_TRUE(first.IsVisible());
    EXPECT_TRUE(second.IsOk());

    // The newest box takes over the object of the closed one, and must not bring along its hidden
    // No button.
    EXPECT_EQ(&Ask("Third"), &second);
    EXPECT_EQ(TextAt("LabTitle"), "Third");
    Tap("BtnNo");
    Tap("BtnNo");
    EXPECT_EQ(trace, "Second:ok Third:no First:no ");
    EXPECT_FALSE(FindActive("LabTitle"));
}

TEST_F(DialogsTest, ACallbackMayShowTheNextBox)
{
    Await(&QZMessageBox::Show("First", "Text", "Yes", "No", [this](EventId) { Ask("Next"); }), &trace);
    Tap("BtnYes");
    EXPECT_EQ(trace, "waiter:ok ");
    Tap("BtnNo");
    EXPECT_EQ(trace, "waiter:ok Next:no ");
    // One child means that the next box took the object of the first while the callback was still
    // running. The waiter nevertheless got the first box's answer.
    EXPECT_EQ(Layer(UILayerType::Alert).ChildCount(), 1U);
}

TEST_F(DialogsTest, CloseAllReleasesWaitersButCallsNoCallback)
{
    Await(&Ask("First"), &trace);
    Ask("Second");
    QZMessageBox::CloseAll();
    EXPECT_FALSE(FindActive("LabTitle"));
    QZMessageBox::Show("Third", "Text");
    Tap("BtnYes");
    // The waiter is told no, and the third box, shown without a callback, must not run one left
    // from an earlier use.
    EXPECT_EQ(trace, "waiter:no ");
}

TEST_F(DialogsTest, EachToastLastsItsOwnSecondAndLetsTapsThrough)
{
    QZTips::Show("First");
    Step(30);
    QZTips::Show("Second");
    Step(28);
    const Engine::Object& layer = Layer(UILayerType::Tip);
    // The first toast is 58 steps old here and 62 at the next count, while the second is only 32
    // by then.
    EXPECT_EQ(std::ranges::count_if(layer.Children(), &Engine::Object::IsActive), 2);
    Step(4);
    EXPECT_EQ(std::ranges::count_if(layer.Children(), &Engine::Object::IsActive), 1);

    QZTips::Show("Third");
    EXPECT_EQ(layer.ChildCount(), 2U);
    Ask("Box");
    Tap("BtnYes");
    EXPECT_EQ(trace, "Box:ok ");
    Step(40);
    EXPECT_EQ(TextAt("LabTips"), "Third");
    Step(20);
    EXPECT_FALSE(FindActive("LabTips"));
}

TEST_F(DialogsTest, TheLoadingBarRoundsUpAndKeepsItsFirstLogo)
{
    QZLoading::Init(&Layer(UILayerType::Top), nullptr, "T_Loading_ludo_Jovalo");
    QZLoading::Show(1);
    const float fullWidth = FindActive("Progress")->Size().x;
    // Rounding must not lift exact percentages: 0.2f is slightly above 0.2, so 100 times it in
    // double precision would round up to 21, while 0.201 really is 21.
    for (const auto& [progress, label] : std::map<float, std::string>{
             {0.01f, "1%"}, {0.2f, "20%"}, {0.201f, "21%"}, {0.8f, "80%"}, {0.9f, "90%"}, {0.99f, "99%"}})
    {
        QZLoading::Show(progress);
        EXPECT_EQ(TextAt("LabProgress"), label);
        EXPECT_FLOAT_EQ(FindActive("Progress")->Size().x, fullWidth * progress);
    }

    QZLoading::Close();
    EXPECT_FALSE(FindActive("Logo"));
    QZLoading::Init(&Layer(UILayerType::Top), nullptr, "T_Loading_ludo_Qazzo");
    QZLoading::Show(0);
    EXPECT_EQ(FindActive("Logo")->Require<Engine::Image>().GetSprite()->Name, "T_Loading_ludo_Jovalo");
}

TEST_F(DialogsTest, TheSpinnerTurnsOnlyWhileItShows)
{
    QZTcpRelinkLoading& spinner = QZTcpRelinkLoading::Instance();
    spinner.Show();
    Step(4);
    spinner.Close();
    Step(4);
    EXPECT_FALSE(FindActive("Loading"));
    // Four visible steps of -5 degrees each; turning on while closed would have given -40.
    EXPECT_FLOAT_EQ(spinner.GetObject().At("Loading").LocalRotation(), -20);
}

} // namespace
