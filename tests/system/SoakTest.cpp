#include "support/Folders.h"
#include "system/QuickPlayer.h"

#include <gmock/gmock.h>

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <iomanip>
#include <iostream>
#include <iterator>

using namespace Testing;

namespace
{

/// Not resident memory, which under a sanitizer is mostly its quarantine. The benchmarks watch that.
double HeapBytes()
{
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<double>(mallinfo2().uordblks);
#endif
}

ptrdiff_t CountOf(const char* folder)
{
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// LeakSanitizer finds what is lost when the program ends; this finds what is kept.
TEST(Soak, FiftyLivesOfTheModuleLeaveNothingBehind)
{
    const TempFolder data;
    double heapAfterFifth = 0;
    ptrdiff_t filesAfterFifth = 0;
    for (int round = 1; round <= 50; ++round)
    {
        {
            QZGames::Options options = QuickPlayer::OptionsFor(round % 2 ? "ludo" : "billiards", data.Path());
            options.width = 150;
            options.height = 267;
            QuickPlayer player(options);
            player.EnterRoom();
            player.StartMatch();
            // Each life ends at another moment of a move or a shot.
            player.Play(20 + round * 2);
            if (round <= 2 || round % 7 == 0)
                player.GetApp().GetModule().Inspect({{"do", "screenshot"}, {"file", data.Path() / "frame.png"}});
        }
        if (round == 5)
        {
            heapAfterFifth = HeapBytes();
            filesAfterFifth = CountOf("/proc/self/fd");
        }
    }
    std::cout << std::fixed << std::setprecision(0) << "Heap after the fifth round " << heapAfterFifth
              << " bytes, after the last " << HeapBytes() << "\n";
    EXPECT_NEAR(HeapBytes(), heapAfterFifth, heapAfterFifth * 0.05);
    EXPECT_EQ(CountOf("/proc/self/fd"), filesAfterFifth);
}

} // namespace
