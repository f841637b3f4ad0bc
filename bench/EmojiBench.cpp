// What the emoji tables add to the start-up, beside the cost of opening an empty window.

#include "Measure.h"
#include "emoji/EM_EmojiHelper.h"
#include "emoji/EM_EmojiManager.h"
#include "engine/scene/Runtime.h"
#include "engine/sdl/SdlWindow.h"

#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <optional>

namespace
{

constexpr double MostCostRatio = 0.25;
constexpr double MostMegabytes = 5;

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

} // namespace

int main()
{
    // Each is measured once, cold, as a start-up meets it: a second window would find the driver loaded.
    std::optional<Engine::SdlWindow> window;
    Engine::Runtime runtime({.contentFolder = QZ_CONTENT_DIR});
    const double opening = Milliseconds([&] {
        window.emplace(Engine::SdlWindow::Options{.headless = true});
        window->Show();
        window->Finish();
    });

    const double heapBefore = HeapMegabytes();
    const double loading = Milliseconds([] { EM_Emoji::EM_EmojiManager::Instance().Init(); });
    const double megabytes = HeapMegabytes() - heapBefore;
    const size_t sequences = EM_Emoji::EM_EmojiHelper::LookupTableSequences().size();

    fmt::print("Emoji tables of {} sequences\n", sequences);
    fmt::print("  loading / empty window: {:.1f} / {:.1f} ms = {:.2f} (at most {})\n", loading, opening,
               loading / opening, MostCostRatio);
    fmt::print("  memory:                 {:.2f} MB (under {})\n", megabytes, MostMegabytes);
    return sequences > 0 && loading / opening <= MostCostRatio && megabytes < MostMegabytes ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
}
