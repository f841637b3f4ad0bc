#pragma once

#include "engine/task/Task.h"
#include "frame/ui/UIView.h"

#include <memory>
#include <vector>

namespace Engine
{
class Template;
}

namespace QZFrame
{

/// A modal box with one or two buttons. Boxes are reused, so the answer comes by callback or by `Wait`:
///
///     const bool ok = co_await QZMessageBox::Show(title, text).Wait();
class QZMessageBox : public UIView
{
public:
    enum class EventId
    {
        Ok,
        No
    };

    /// Without a template, the built-in one serves.
    static void Init(Engine::Object* parent, std::shared_ptr<Engine::Template> prefab = nullptr);

    static QZMessageBox& Show(const std::string& title, const std::string& content, const std::string& ok = "确定",
                              const std::string& no = "取消", Engine::Callback<EventId> onComplete = {},
                              bool isShowNo = true);

    /// Hides every box without calling its callback.
    static void CloseAll();
    /// The same for the boxes whose callback belongs to this owner.
    static void CloseAllOf(const Engine::Owner& owner);
    static void Dispose();

    /// Ends when this showing does: true after Ok, false after No or `CloseAll`.
    Engine::Task<bool> Wait();

    bool IsVisible() const { return _visible; }
    /// False again as soon as the box is reused.
    bool IsOk() const { return _isOk; }

    /// Called once, by the button that closes the box.
    Engine::Callback<EventId> OnComplete;

protected:
    void OnCreate() override;

private:
    static void Close(const std::vector<Engine::Ref<QZMessageBox>>& shown);
    void Fill(const std::string& title, const std::string& content, const std::string& ok, const std::string& no,
              bool isShowNo);
    /// Returns the box to the pool, and hands over the waiters of this showing.
    std::vector<Engine::Promise<bool>> Hide();
    void Answer(EventId answer);

    std::vector<Engine::Promise<bool>> _waiters;
    bool _visible = false;
    bool _isOk = false;
};

} // namespace QZFrame
