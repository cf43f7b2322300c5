// The text worker's handshake: a condition variable tells the frame thread the job is done.
#include "overlay/TextWorker.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

namespace tamrix {
namespace {

std::thread StartStdThread(std::function<void()> body) { return std::thread(std::move(body)); }

TextWorker::ThreadStarter threadStarter = StartStdThread;

}  // namespace

struct TextWorker::Shared {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<Image> result;
};

TextWorker::TextWorker(std::atomic<bool>& busyFlag) : busy(busyFlag) {}

TextWorker::~TextWorker() { WaitOrLeave(); }

bool TextWorker::MayStart() const { return !thread.joinable() && !busy; }

bool TextWorker::Start(Job job) {
    WaitOrLeave();
    // Set before the thread exists: the thread clears it as the last thing it does.
    busy = true;
    shared = std::make_shared<Shared>();
    try {
        thread = threadStarter([state = shared, work = std::move(job), &flag = busy] {
            std::optional<Image> image = work();
            {
                std::lock_guard<std::mutex> guard(state->mutex);
                state->result = std::move(image);
                state->done = true;
            }
            state->finished.notify_all();
            flag = false;
        });
    } catch (const std::system_error&) {
        // No thread: the owner keeps its text and tries again later.
        shared.reset();
        busy = false;
        return false;
    }
    return true;
}

bool TextWorker::TryTake(std::optional<Image>& image) {
    if (!thread.joinable()) return false;
    {
        std::lock_guard<std::mutex> guard(shared->mutex);
        if (!shared->done) return false;
        image = std::move(shared->result);
    }
    thread.join();
    shared.reset();
    return true;
}

void TextWorker::WaitOrLeave(std::chrono::milliseconds limit) {
    if (!thread.joinable()) return;
    bool done = false;
    {
        std::unique_lock<std::mutex> guard(shared->mutex);
        done = shared->finished.wait_for(guard, limit, [this] { return shared->done; });
    }
    if (done) {
        thread.join();
    } else {
        thread.detach();
    }
    shared.reset();
}

TextWorker::ThreadStarter TextWorker::SetThreadStarter(ThreadStarter starter) {
    return std::exchange(threadStarter, starter);
}

}  // namespace tamrix
