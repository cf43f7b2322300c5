// Start-up timing for measurements: with TAMRIX_STARTUP_REPORT set, the program prints how long
// after its process started the first game frame was presented, then quits.
#pragma once

#include <cstdio>

namespace tamrix {

class StartupReport {
public:
    static constexpr char ENVIRONMENT_VARIABLE[] = "TAMRIX_STARTUP_REPORT";

    // Wanted when the environment variable is set and not empty.
    static StartupReport FromEnvironment();
    explicit StartupReport(bool reportWanted, std::FILE* stream = stderr) : wanted(reportWanted), output(stream) {}

    // Called after frames are presented. The first call, when wanted, prints the line and returns
    // true: the program then quits. Every other call returns false.
    bool FramePresented();

    // Milliseconds since the kernel started this process (its start time counts in 10 ms ticks);
    // negative when /proc cannot tell.
    static double ProcessAgeMilliseconds();

private:
    bool wanted;
    std::FILE* output;
};

}  // namespace tamrix
