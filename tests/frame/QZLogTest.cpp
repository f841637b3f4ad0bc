/*
 * Checks the exact text that the log helpers write: where the colour tag and time stamp stand, and
 * which levels the switches silence.
 */
#include "frame/log/QZLog.h"
#include "support/frame/FrameTest.h"

#include <gmock/gmock.h>

namespace
{

using QZLogTest = Testing::FrameTest;

TEST_F(QZLogTest, TheColourWrapsTheStampToo)
{
    QZLog::LogCyan("seat {}", 2);
    EXPECT_THAT(LogText(),
                testing::ContainsRegex(
                    "<color=#00FFFF>[0-9]{4}/[0-9]{2}/[0-9]{2} ([0-9]{2}:){3}[0-9]{3} --- seat 2</color>\n$"));
}

TEST_F(QZLogTest, SwitchedOffItStillWritesWarningsAndErrors)
{
    const size_t before = LogText().size();
    // Without the stamp the lines can be compared as a whole.
    QZLog::EnableLogTime = false;
    // A text without arguments is not treated as a format, so its braces stay.
    QZLog::Log("{braces} as they are");
    QZLog::EnableLog = false;
    QZLog::Log("plain");
    QZLog::LogOrange("orange");
    QZLog::Warn("warning");
    QZLog::Error("error");
    EXPECT_EQ(LogText().substr(before), "{braces} as they are\nwarning\nerror\n");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

} // namespace
