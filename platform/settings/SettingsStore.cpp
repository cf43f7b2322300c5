// Per-user binary values as files, read without trusting their size and replaced atomically.
#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tamrix {
namespace {

// A file descriptor closed when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int descriptor) : fd(descriptor) {}
    ~FileHandle() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd; }
    // Hands the descriptor over to the caller, who closes it.
    int Release() { return std::exchange(fd, -1); }

private:
    int fd;
};

bool IsSafeComponent(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

constexpr char LOCK_NAME[] = ".lock";
constexpr std::size_t RANDOM_PART = 6;

// The names mkostemp gives a write's temporary file: ".<value>." and six letters or digits.
std::string TemporaryPrefix(const std::filesystem::path& valuePath) {
    return "." + valuePath.filename().string() + ".";
}

// The value a temporary file's name stands for; empty when the name is not a temporary's.
std::string_view TemporaryValue(std::string_view name) {
    constexpr std::size_t SUFFIX = RANDOM_PART + 1;
    if (name.size() < SUFFIX + 2 || name.front() != '.' || name[name.size() - SUFFIX] != '.' ||
        !std::all_of(name.end() - RANDOM_PART, name.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) {
        return {};
    }
    return name.substr(1, name.size() - SUFFIX - 1);
}

// Makes the write's temporary file and locks it for as long as the write lasts. One that another
// process removed as stale before the lock was taken (it has no name any more) is made again.
int CreateLockedTemporary(const std::filesystem::path& path, std::string& temporary) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        temporary = (path.parent_path() / (TemporaryPrefix(path) + "XXXXXX")).string();
        FileHandle file(::mkostemp(temporary.data(), O_CLOEXEC));
        if (file.Get() < 0) {
            return -1;
        }
        while (::flock(file.Get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat info {};
        if (::fstat(file.Get(), &info) == 0 && info.st_nlink > 0) {
            return file.Release();
        }
    }
    return -1;
}

// Removes a temporary file whose write no process holds any more: its writer was killed. The
// name must still lead to the file locked (a write that has just ended renamed it away).
bool RemoveIfAbandoned(const std::filesystem::path& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {}, named {};
    return file.Get() >= 0 && ::fstat(file.Get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
           ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino && ::unlink(path.c_str()) == 0;
}

// Renames without replacing a file already at `to`; false (EEXIST) when there is one.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system without that kind of rename: a second name, then the first removed.
    if (errno == EINVAL || errno == ENOSYS) {
        return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
    }
    return false;
}

// "20261215-215003" for now, in UTC.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void SyncFolder(const std::filesystem::path& folder) {
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path rootFolder) : root(std::move(rootFolder)) {}

namespace {

// $<variable> when it is an absolute path, else <home>/<fallback> (the home folder from $HOME,
// else from the password database).
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && std::filesystem::path(value).is_absolute()) {
        return value;
    }
    std::filesystem::path home;
    if (const char* homeVariable = std::getenv("HOME"); homeVariable != nullptr && *homeVariable != 0) {
        home = homeVariable;
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        home = user->pw_dir;
    }
    return home / fallback;
}

}  // namespace

SettingsStore SettingsStore::ForCurrentUser() {
    return SettingsStore(UserFolder("XDG_CONFIG_HOME", ".config"));
}

SettingsStore SettingsStore::ForCurrentUserData() {
    return SettingsStore(UserFolder("XDG_DATA_HOME", ".local/share"));
}

SettingsStore::KeyLock::~KeyLock() {
    if (fd >= 0) {
        ::close(fd);
    }
}

SettingsStore::KeyLock::KeyLock(KeyLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

SettingsStore::KeyLock& SettingsStore::KeyLock::operator=(KeyLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

std::filesystem::path SettingsStore::ValuePath(std::string_view keyPath,
                                               std::string_view valueName) const {
    if (!IsSafeComponent(valueName)) {
        return {};
    }
    const std::filesystem::path folder = KeyFolder(keyPath);
    return folder.empty() ? folder : folder / std::string(valueName);
}

std::filesystem::path SettingsStore::KeyFolder(std::string_view keyPath) const {
    std::filesystem::path path = root;
    bool first = true;
    while (!keyPath.empty()) {
        const std::size_t split = keyPath.find('\\');
        const std::string_view component = keyPath.substr(0, split);
        keyPath = split == std::string_view::npos ? std::string_view() : keyPath.substr(split + 1);
        if (first && component == "Software") {
            first = false;
            continue;
        }
        first = false;
        if (!IsSafeComponent(component)) {
            return {};
        }
        path /= std::string(component);
    }
    return path;
}

SettingsStore::ReadResult SettingsStore::Read(std::string_view keyPath, std::string_view valueName,
                                              std::span<std::uint8_t> buffer) const {
    const std::filesystem::path path = ValuePath(keyPath, valueName);
    if (path.empty()) {
        return {ReadStatus::FAILED, 0};
    }
    // Non-blocking, so a named pipe put in the value's place cannot stall the program.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        // A file where one of the key's folders belongs leaves the value missing as well.
        return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::MISSING : ReadStatus::FAILED, 0};
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {ReadStatus::FAILED, 0};
    }
    // Read one byte more than fits, so a longer value is recognised whatever its stated size.
    std::vector<std::uint8_t> bytes(buffer.size() + 1);
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {ReadStatus::FAILED, 0};
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (size > buffer.size()) {
        return {ReadStatus::TOO_LARGE, size};
    }
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size), buffer.begin());
    return {ReadStatus::OK, size};
}

bool SettingsStore::Write(std::string_view keyPath, std::string_view valueName,
                          std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path path = ValuePath(keyPath, valueName);
    if (path.empty()) {
        return false;
    }
    const std::filesystem::path folder = path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return false;
    }
    std::string temporary;
    const FileHandle file(CreateLockedTemporary(path, temporary));
    if (file.Get() < 0) {
        return false;
    }
    // The new value becomes visible under its name only once it is complete and on disk; the
    // temporary file stays locked until then.
    const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool SettingsStore::Remove(std::string_view keyPath, std::string_view valueName) const {
    const std::filesystem::path path = ValuePath(keyPath, valueName);
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0;
}

std::filesystem::path SettingsStore::KeepAside(std::string_view keyPath, std::string_view valueName) const {
    const std::filesystem::path path = ValuePath(keyPath, valueName);
    if (path.empty()) {
        return {};
    }
    const std::string aside = path.string() + ".unreadable-" + UtcStamp();
    for (int number = 0; number < 100; ++number) {
        const std::filesystem::path target = number == 0 ? aside : aside + "-" + std::to_string(number);
        if (RenameNoReplace(path, target)) {
            SyncFolder(path.parent_path());
            return target;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

SettingsStore::KeyLock SettingsStore::Lock(std::string_view keyPath, std::chrono::milliseconds wait) const {
    const std::filesystem::path folder = KeyFolder(keyPath);
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return {};
    }
    FileHandle file(::open((folder / LOCK_NAME).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return KeyLock(file.Release());
}

int SettingsStore::RemoveStaleTemporaries(std::string_view keyPath, std::string_view valueName) const {
    if (!IsSafeComponent(valueName)) {
        return 0;
    }
    return RemoveStaleTemporaries(keyPath, [valueName](std::string_view value) { return value == valueName; });
}

int SettingsStore::RemoveStaleTemporaries(std::string_view keyPath,
                                          const std::function<bool(std::string_view valueName)>& isValue) const {
    const std::filesystem::path folder = KeyFolder(keyPath);
    if (folder.empty()) {
        return 0;
    }
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string_view value = TemporaryValue(name);
        // Only regular files, and only those no write holds: a link or folder that happens to
        // carry such a name stays, and so does the file of a write going on in another process.
        if (IsSafeComponent(value) && isValue(value) && RemoveIfAbandoned(it->path())) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace tamrix
