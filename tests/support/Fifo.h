// FIFOs in a test's folder, and calls on them that must return at once instead of waiting for
// a writer.
#pragma once

#include <filesystem>
#include <functional>

namespace tamrix::test {

// Makes a FIFO at path; false when the system cannot.
bool MakeFifo(const std::filesystem::path& path);

// Runs call on a thread of its own; true when it returned within a few seconds. A call still
// waiting then is released by opening fifo for writing, so a regression fails the test instead
// of hanging it.
bool ReturnsAtOnce(const std::function<void()>& call, const std::filesystem::path& fifo);

}  // namespace tamrix::test
