// FIFOs made with mkfifo, and a watchdog for calls that open them.
#include "tests/support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace tamrix::test {

bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

bool ReturnsAtOnce(const std::function<void()>& call, const std::filesystem::path& fifo) {
    auto returned = std::make_shared<std::promise<void>>();
    std::future<void> done = returned->get_future();
    std::thread runner([call, returned] {
        call();
        returned->set_value();
    });
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        runner.join();
        return true;
    }
    // A writer that comes and goes lets a reader blocked in open go on to the end of the data.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
    runner.join();
    return false;
}

}  // namespace tamrix::test
