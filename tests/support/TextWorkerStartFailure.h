// A system that cannot start another thread, as text workers see it while one of these lives.
#pragma once

#include <system_error>
#include <thread>

#include "overlay/TextWorker.h"

namespace tamrix::test {

class TextWorkersCannotStart {
public:
    TextWorkersCannotStart() : previous(TextWorker::SetThreadStarter(Refuse)) {}
    ~TextWorkersCannotStart() { TextWorker::SetThreadStarter(previous); }
    TextWorkersCannotStart(const TextWorkersCannotStart&) = delete;
    TextWorkersCannotStart& operator=(const TextWorkersCannotStart&) = delete;

private:
    // What std::thread throws when the system has no thread to give.
    static std::thread Refuse(std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }

    TextWorker::ThreadStarter previous;
};

}  // namespace tamrix::test
