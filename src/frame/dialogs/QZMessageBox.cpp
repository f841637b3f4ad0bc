/*
 * Shows message boxes from a pool, so that several can be open at once and a hidden one is used
 * again. `Show` takes a box from `ListHidden`, or makes one, and moves it to `ListShowed`; `Hide`
 * moves it back. A box ends through a button, which runs its callback and then resolves its
 * waiters with the answer, or through `Close`, which drops the callback and resolves them with
 * false.
 */
#include "frame/dialogs/QZMessageBox.h"

#include "engine/core/Services.h"
#include "frame/dialogs/DialogSource.h"
#include "frame/log/QZLog.h"

#include <deque>
#include <utility>

namespace QZFrame
{
namespace
{

struct Boxes
{
    DialogSource source;
    std::deque<Engine::Ref<QZMessageBox>> ListShowed;
    std::deque<Engine::Ref<QZMessageBox>> ListHidden;
};

} // namespace

void QZMessageBox::Init(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab)
{
    Engine::Use<Boxes>().source = {parent, std::move(prefab), "Prefabs/P_QZMessageBox"};
}

QZMessageBox& QZMessageBox::Show(const std::string& title, const std::string& content, const std::string& ok,
                                 const std::string& no, Engine::Callback<EventId> onComplete, bool isShowNo)
{
    Boxes& boxes = Engine::Use<Boxes>();
    // A new box enters by way of the hidden list, so the code below treats new and reused boxes
    // alike.
    if (boxes.ListHidden.empty())
    {
        Engine::Object& object = boxes.source.Instantiate();
        object.SetName(title);
        boxes.ListHidden.emplace_back(object.Add<QZMessageBox>());
    }

    QZMessageBox& box = *boxes.ListHidden.front();
    boxes.ListHidden.pop_front();
    boxes.ListShowed.emplace_back(box);
    box.OnComplete = std::move(onComplete);
    box.Fill(title, content, ok, no, isShowNo);
    boxes.source.Present(box.GetObject());
    return box;
}

void QZMessageBox::CloseAll()
{
    const auto& shown = Engine::Use<Boxes>().ListShowed;
    // Passes a copy, because `Hide` erases from `ListShowed` while `Close` is still looping.
    Close({shown.begin(), shown.end()});
}

void QZMessageBox::CloseAllOf(const Engine::Owner& owner)
{
    std::vector<Engine::Ref<QZMessageBox>> owned;
    for (const auto& box : Engine::Use<Boxes>().ListShowed)
        if (box && box->OnComplete.BelongsTo(owner))
            owned.push_back(box);
    Close(owned);
}

void QZMessageBox::Close(const std::vector<Engine::Ref<QZMessageBox>>& shown)
{
    // Every box is hidden before a waiter runs, for a waiter may show another.
    std::vector<Engine::Promise<bool>> waiters;
    for (const auto& box : shown)
    {
        // Dropping the callback first means that a closed box reports no answer; only its waiters
        // hear of it.
        box->OnComplete = {};
        std::ranges::move(box->Hide(), std::back_inserter(waiters));
    }
    for (const auto& waiter : waiters)
        waiter.Resolve(false);
}

void QZMessageBox::Dispose()
{
    Boxes& boxes = Engine::Use<Boxes>();
    for (auto* list : {&boxes.ListShowed, &boxes.ListHidden})
        for (const auto& box : std::exchange(*list, {}))
            if (box)
                box->GetObject().Destroy();
}

// Works before and after the answer: while the box is visible the promise is queued for `Hide` to
// hand out, otherwise it resolves at once with the last result. That result is false for a box
// that was closed unanswered.
Engine::Task<bool> QZMessageBox::Wait()
{
    const Engine::Promise<bool> waiter;
    if (_visible)
        _waiters.push_back(waiter);
    else
        waiter.Resolve(_isOk);
    return waiter.GetTask();
}

void QZMessageBox::OnCreate()
{
    OnClick("BtnGroup/BtnYes", [this] { Answer(EventId::Ok); });
    OnClick("BtnGroup/BtnNo", [this] { Answer(EventId::No); });
}

void QZMessageBox::Fill(const std::string& title, const std::string& content, const std::string& ok,
                        const std::string& no, bool isShowNo)
{
    SetText("TopBar/LabTitle", title);
    SetText("LabContent", content);
    SetText("BtnGroup/BtnYes/Text", ok);
    SetText("BtnGroup/BtnNo/Text", no);
    SetActive("BtnGroup/BtnNo", isShowNo);
    // Clears the previous showing's answer, which a box closed without one would otherwise still
    // report.
    _isOk = false;
    _visible = true;
}

std::vector<Engine::Promise<bool>> QZMessageBox::Hide()
{
    _visible = false;
    GetObject().SetActive(false);
    Boxes& boxes = Engine::Use<Boxes>();
    std::erase(boxes.ListShowed, Engine::Ref<QZMessageBox>(this));
    boxes.ListHidden.emplace_back(this);
    // The caller gets the waiters and must resolve them, since the box no longer holds them.
    return std::exchange(_waiters, {});
}

void QZMessageBox::Answer(EventId answer)
{
    // The callback may show this very box again, so all that belongs to this showing is taken out first.
    const auto onComplete = std::exchange(OnComplete, {});
    const auto waiters = Hide();
    // Set before the callback runs, so that a `Wait` made inside it on this hidden box gets the
    // new answer.
    _isOk = answer == EventId::Ok;
    QZLog::Guard([&] { onComplete(answer); });
    // Uses `answer` rather than `_isOk`, which `Fill` has already put back to false if the
    // callback showed this box again.
    for (const auto& waiter : waiters)
        waiter.Resolve(answer == EventId::Ok);
}

} // namespace QZFrame
