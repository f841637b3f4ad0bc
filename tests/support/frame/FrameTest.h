#pragma once

#include "frame/QZEntry.h"
#include "support/EngineTest.h"

namespace Testing
{

/// An engine with a running frame: a camera, a canvas of 750x1334 and the frame entry, with built-in art.
class FrameTest : public EngineTest
{
protected:
    struct FrameOptions
    {
        /// The product name, and the content group that is mounted; empty for the common content alone.
        std::string game;
        QZFrame::LanguageType language = QZFrame::LanguageType::Eng;
        QZFrame::RunModeType runType = QZFrame::RunModeType::Local;
        /// Further attributes of the frame entry's element.
        std::string attributes;
        /// The main camera's size.
        float cameraSize = 5;
    };

    FrameTest() : FrameTest(FrameOptions{}) {}
    explicit FrameTest(const FrameOptions& options);

    /// Shuts everything down and starts a new run with a frame.
    void RestartFrame(const FrameOptions& options) { RestartFrame(options, DefaultOptions()); }
    void RestartFrame(const FrameOptions& options, const Engine::RuntimeOptions& runtimeOptions);

    static Engine::Object& Canvas();
    /// The last active object, in drawing order, whose path ends so; null when there is none.
    static Engine::Object* FindActive(std::string_view pathEnd);
    /// The text of such an object; throws when there is none.
    static std::string TextAt(std::string_view pathEnd);
    /// Presses and releases the real pointer at the centre of such an object; this takes two frames.
    void Tap(std::string_view pathEnd);
    void Tap(const Engine::Object& object);
    static void Screenshot(const std::filesystem::path& file);

private:
    static void StartFrame(const FrameOptions& options);
};

} // namespace Testing
