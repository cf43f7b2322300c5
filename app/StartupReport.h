// Start-up timing for measurements: with TAMRIX_STARTUP_REPORT set, the program prints how long
// after its process started the first game frame was presented, then quits. A value of more
// than 1 keeps it running that many seconds after the first frame and then prints the slowest
// frame of that time as well, the hitches a player sees at the start, and the most CPU time
// the process spent on one frame, which other work on the machine does not inflate.
#pragma once

#include <chrono>
#include <cstdio>

namespace tamrix {

class StartupReport {
public:
    static constexpr char ENVIRONMENT_VARIABLE[] = "TAMRIX_STARTUP_REPORT";
    using Clock = std::chrono::steady_clock;

    // Wanted when the environment variable is set and not empty; its value, when a number above
    // 1, is the number of seconds to watch after the first frame.
    static StartupReport FromEnvironment();
    explicit StartupReport(bool reportWanted, std::FILE* stream = stderr, double watchSeconds = 0)
        : wanted(reportWanted), output(stream), watch(watchSeconds) {}

    // Called after each presented frame, with the time it was presented and the process's CPU
    // time so far. The first call, when wanted, prints the first-frame line. The call that ends
    // the watch (the first one without a watch) returns true: the program then quits. Every
    // other call returns false.
    bool FramePresented(Clock::time_point now, double processCpuMs);
    // The same at this moment; reads no clock when no report is wanted, as in normal play.
    bool FramePresented() { return wanted && FramePresented(Clock::now(), ProcessCpuMilliseconds()); }

    // Milliseconds since the kernel started this process (its start time counts in 10 ms ticks);
    // negative when /proc cannot tell.
    static double ProcessAgeMilliseconds();
    // CPU time of all the process's threads so far.
    static double ProcessCpuMilliseconds();

private:
    bool wanted;
    std::FILE* output;
    std::chrono::duration<double> watch;
    bool firstSeen = false;
    Clock::time_point first;
    Clock::time_point previous;
    std::chrono::duration<double, std::milli> slowest{0};
    double previousCpuMs = 0;
    double mostCpuMs = 0;
};

}  // namespace tamrix
