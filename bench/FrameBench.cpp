// What the engine adds to the cost of drawing a busy, unchanging screen.

#include "Measure.h"
#include "engine/Components.h"
#include "engine/content/Template.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/sdl/SdlWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr size_t MostDrawCalls = 12;
constexpr double MostCostRatio = 1.25;
// Enough samples of each kind for a steady median; the idle loop at the end runs as many frames
// again.
constexpr int Rounds = 300;

// Counts per thread, so main sees its own allocations and not those of other threads, and the
// counter needs no lock.
thread_local size_t allocations = 0;

/// Takes the frame and does nothing, so that the driver's own allocations are not counted.
struct IdleDevice final : Engine::GraphicsDevice
{
    std::unique_ptr<Engine::Texture> CreateTexture(int, int) override { return nullptr; }
    void Clear(Engine::Pixel) override {}
    void Draw(Engine::Texture&, std::span<const Engine::Vertex>, std::span<const int>) override {}
};

/// A backdrop, and 50 cards of ten widgets and a label each.
std::string BusyScreen()
{
    // The root and the grid object stay open here. The cards become children of the grid, and the
    // last line of the function closes both.
    std::string xml = R"(<Object><Canvas/><Object anchor="fill"><Image sprite="T_Backdrop"/></Object>
                         <Object anchor="fill"><Grid cell="146 130" spacing="3" align="center"/>)";
    for (int card = 0; card < 50; ++card)
    {
        xml += R"(<Object><Image sprite="T_Panel_Card" sliced="true"/>
            <Object pos="-36 26" size="56"><Image sprite="T_Head_Default"/><Mask shape="round"/></Object>
            <Object pos="-36 26" size="62"><Image sprite="T_Head_Ring_Gold" fill="radial" amount="0.7"/></Object>
            <Object pos="30 36" size="32"><Image sprite="T_Toggle_Box"/><Toggle on="true"/>
              <Object name="Checkmark" size="32"><Image sprite="T_Toggle_Check"/></Object></Object>
            <Object pos="10 6" size="14"><Image sprite="T_Circle" color="#e44"/></Object>
            <Object pos="30 6" size="14"><Image sprite="T_Circle" color="#4c6"/></Object>
            <Object pos="50 6" size="14"><Image sprite="T_Circle" color="#48f"/></Object>
            <Object pos="0 -10" size="120 4"><Image fill="left" amount="0.4"/></Object>
            <Object pos="0 -38" size="130 44"><Image sprite="T_Btn_Violet" sliced="true" sliceScale="0.5"/><Button/>)";
        // Closes the label, then the button that the block above left open, then the card.
        xml +=
            fmt::format(R"(<Object anchor="fill"><Text size="22">Player {}</Text></Object></Object></Object>)", card);
    }
    return xml + "</Object></Object>";
}

} // namespace

// Replaces the allocator of the whole program, so what the engine allocates through new is counted
// too. The default array form calls this one.
void* operator new(size_t size)
{
    ++allocations;
    // malloc(0) may answer null, which would pass for a lack of memory, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

// Must match the malloc in operator new.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// The compiler may call this form when it knows the size, so it has to be replaced along with the
// other.
void operator delete(void* memory, size_t /*size*/) noexcept
{
    std::free(memory);
}

int main()
{
    using namespace Engine;
    SdlWindow window({.headless = true});
    Runtime runtime({.contentFolder = QZ_CONTENT_DIR});
    RegisterComponents();
    Template::Parse(BusyScreen(), "busy screen")->Instantiate();

    // In turns, so that other load on the machine weighs on both alike.
    Renderer& renderer = Use<Renderer>();
    std::vector<double> whole;
    std::vector<double> batchesAlone;
    for (int round = 0; round < Rounds; ++round)
    {
        whole.push_back(Milliseconds([&] {
            runtime.Frame(1.0 / 60);
            window.Show();
            window.Finish();
        }));
        // Submits to the same window right after the whole frame but without running the engine's
        // frame, so the gap between the two times is what the engine adds.
        batchesAlone.push_back(Milliseconds([&] {
            renderer.Submit(window);
            window.Finish();
        }));
    }

    IdleDevice idle;
    // Read after the timed rounds, whose growing vectors allocate as well. The loop below stores
    // nothing of its own, so even one allocation in it breaks the budget of 0.
    const size_t allocationsBefore = allocations;
    const double ownWork = Milliseconds([&] {
        for (int round = 0; round < Rounds; ++round)
        {
            runtime.Frame(1.0 / 60);
            renderer.Draw(idle);
        }
    });
    const size_t idleAllocations = allocations - allocationsBefore;

    // Medians keep a few stalled frames from deciding the result. A whole frame of 5 ms against 4
    // ms for the batches gives 1.25, which just passes.
    const double ratio = Median(whole) / Median(batchesAlone);
    fmt::print("Frame of 500 widgets and 50 labels\n");
    fmt::print("  draw calls:             {} (at most {})\n", renderer.DrawCalls(), MostDrawCalls);
    fmt::print("  allocations when idle:  {} (at most 0)\n", idleAllocations);
    fmt::print("  whole / batches alone:  {:.2f} / {:.2f} ms = {:.2f} (at most {})\n", Median(whole),
               Median(batchesAlone), ratio, MostCostRatio);
    // The time covers all 300 rounds, so it is divided to give one frame. It is shown for
    // information and has no budget.
    fmt::print("  the engine's own work:  {:.2f} ms\n", ownWork / Rounds);
    // All three budgets must hold for the program to succeed.
    return renderer.DrawCalls() <= MostDrawCalls && idleAllocations == 0 && ratio <= MostCostRatio ? EXIT_SUCCESS
                                                                                                   : EXIT_FAILURE;
}
