// The process's age from its start time in /proc/self/stat and the boot-time clock it counts in.
#include "app/StartupReport.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tamrix {

// Decides from the environment whether start-up is measured, then takes one call per presented
// frame until the watch ends. The first call prints the process's age and sets the baselines;
// later ones fold the wall and CPU time since the previous call into two maxima. That state is
// carried from call to call, so a skipped call would count two frames as one.
StartupReport StartupReport::FromEnvironment() {
    const char* value = std::getenv(ENVIRONMENT_VARIABLE);
    if (value == nullptr || *value == 0) return StartupReport(false);
    char* end = nullptr;
    const double seconds = std::strtod(value, &end);
    // The whole value has to parse as a number: "5" watches for 5 s, while "1", "yes" and "5s"
    // give 0, which ends the report with the first frame.
    return StartupReport(true, stderr, *end == 0 && seconds > 1 ? seconds : 0);
}

bool StartupReport::FramePresented(Clock::time_point now, double processCpuMs) {
    if (!wanted) return false;
    if (!firstSeen) {
        firstSeen = true;
        first = previous = now;
        previousCpuMs = processCpuMs;
        std::fprintf(output, "tamrix: first frame presented %.0f ms after process start\n", ProcessAgeMilliseconds());
        std::fflush(output);
    } else {
        // The explicit type is needed because now - previous is in the clock's own ticks and
        // slowest in fractional milliseconds.
        slowest = std::max<std::chrono::duration<double, std::milli>>(slowest, now - previous);
        previous = now;
        mostCpuMs = std::max(mostCpuMs, processCpuMs - previousCpuMs);
        previousCpuMs = processCpuMs;
    }
    // Without a watch this is 0 < 0 on the first call, so that call already goes on to return
    // true. The frame that ends a longer watch is still counted in the maxima above.
    if (now - first < watch) return false;
    // Makes true come back only once, and lets the overload without arguments skip its clock reads
    // from here on.
    wanted = false;
    if (watch.count() > 0) {
        std::fprintf(output, "tamrix: slowest frame in the %.0f s after it took %.1f ms, the most CPU in one frame %.1f ms\n",
                     watch.count(), slowest.count(), mostCpuMs);
        std::fflush(output);
    }
    return true;
}

double StartupReport::ProcessCpuMilliseconds() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) * 1000.0 + static_cast<double>(cpu.tv_nsec) / 1e6;
}

double StartupReport::ProcessAgeMilliseconds() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    std::getline(file, stat);
    // The command name in parentheses may hold spaces; the fields after it start at the state
    // (field 3), so the start time (field 22) is the 20th of them.
    const std::size_t nameEnd = stat.rfind(')');
    // A file that cannot be read leaves the line empty, so that case ends here too.
    if (nameEnd == std::string::npos) return -1;
    std::istringstream stream(stat.substr(nameEnd + 1));
    std::vector<std::string> fields{std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
    constexpr std::size_t START_TIME_INDEX = 19;
    if (fields.size() <= START_TIME_INDEX) return -1;
    char* end = nullptr;
    const unsigned long long startTicks = std::strtoull(fields[START_TIME_INDEX].c_str(), &end, 10);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // CLOCK_BOOTTIME goes on counting through suspend, as the kernel's start time does; a
    // monotonic clock would fall short by the time slept.
    if (*end != 0 || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    // At 100 ticks per second, start tick 12345 is 123450 ms, so a clock at 123600 ms gives an age
    // of 150 ms.
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
}

}  // namespace tamrix
