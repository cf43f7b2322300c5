// The thread that rasterizes one owner's text: started by the frame thread, which later picks up
// the finished image. One worker of a kind runs at a time in the whole program.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/image/Image.h"

namespace tamrix {

class TextWorker {
public:
    using Job = std::function<std::optional<Image>()>;
    // Starts the thread a job runs on, throwing std::system_error when the system cannot.
    using ThreadStarter = std::thread (*)(std::function<void()> body);

    // How long the owner's destruction waits for a running job.
    static constexpr std::chrono::seconds WAIT_LIMIT{10};

    // busy is the program-wide flag of this kind of worker: set by Start, cleared by the worker
    // thread itself as the last thing it does.
    explicit TextWorker(std::atomic<bool>& busy);
    // Waits as WaitOrLeave does.
    ~TextWorker();
    TextWorker(const TextWorker&) = delete;
    TextWorker& operator=(const TextWorker&) = delete;

    // True when this owner has no job and no worker of this kind runs anywhere.
    bool MayStart() const;
    // Runs job on a new thread. The job must own everything it reads: it may outlive the owner.
    // Called only when MayStart. False, with the busy flag clear and no job, when the thread
    // cannot be started.
    bool Start(Job job);
    // When the job has finished: its result in image (none when the run failed), the thread
    // joined, true. False while it still runs or when no job was started.
    bool TryTake(std::optional<Image>& image);
    // Waits for a running job up to limit, then joins it; a job still running then is left to end
    // on its own: it touches only its own state and keeps the busy flag set until it ends.
    void WaitOrLeave(std::chrono::milliseconds limit = WAIT_LIMIT);

    // Replaces how every worker's thread is started (std::thread by default); returns the
    // starter it replaced. Frame thread only.
    static ThreadStarter SetThreadStarter(ThreadStarter starter);

private:
    struct Shared;

    std::atomic<bool>& busy;
    std::shared_ptr<Shared> shared;
    std::thread thread;
};

}  // namespace tamrix
