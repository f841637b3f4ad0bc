/*
 * These helpers time a piece of work, take the median of the results and read the memory the
 * process holds. Each stands alone and keeps no state.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

/// How long the work takes, by the wall clock.
template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Works on its own sorted copy. An even count gives the upper middle: {4, 1, 3, 2} gives index 2,
// so 3. An empty list throws `std::out_of_range`.
inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline double ResidentMegabytes()
{
    // The kernel counts in pages, with the resident ones second, so the first number is read only
    // to get past it. With 4096-byte pages, 25600 of them give 100.
    double reserved = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return resident * getpagesize() / (1 << 20);
}
