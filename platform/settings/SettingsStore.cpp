// Per-user binary values as files, read without trusting their size and replaced atomically.
#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tamrix {
namespace {

// A file descriptor closed when it goes out of scope.
class FileHandle {
public:
    // A failed open's -1 may be passed in: callers test Get(), and the destructor leaves a
    // negative descriptor alone.
    explicit FileHandle(int descriptor) : fd(descriptor) {}
    ~FileHandle() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd; }
    // Closes now and reports whether the close succeeded (it can report a late write error).
    bool Close() {
        const int result = ::close(fd);
        // Forgetting the number keeps the destructor from closing it a second time, when it may
        // already belong to another open file.
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

// A name that passes adds exactly one level below the folder it is appended to. A slash could add
// more levels or, in front, make the appended path replace the root; a NUL would cut the name
// short at c_str().
bool IsSafeComponent(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// One write call may take fewer bytes than offered, so each round goes on from done: if 60 of 100
// bytes are taken, the next call offers the 40 from offset 60. An empty span succeeds without a
// call, so an empty value can be stored.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, because repeating a write that makes no progress might never
        // end.
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The names mkostemp gives a write's temporary file: ".<value>." and six letters or digits.
std::string TemporaryPrefix(const std::filesystem::path& valuePath) {
    return "." + valuePath.filename().string() + ".";
}

// For the prefix ".scores." (8 characters), ".scores.aB3x9Z" passes with 14 characters and
// ".scores.bak" fails on its length. The length test comes first, so the iterator past the prefix
// stays within the name.
bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    constexpr std::size_t RANDOM_PART = 6;
    return name.size() == prefix.size() + RANDOM_PART && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A rename is sure to outlast a power cut only once the folder holding the name is synced too. The
// outcome is not reported, so callers succeed even when the folder cannot be opened.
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
        // Copied into the path at once, since a later password database call may overwrite the
        // record.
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

// Takes one component per round up to the next backslash. An empty key puts the value directly in
// the root; "A\" equals "A", because nothing is left after the last split, but "\A" and "A\\B"
// hold an empty component and are refused.
std::filesystem::path SettingsStore::ValuePath(std::string_view keyPath,
                                               std::string_view valueName) const {
    if (!IsSafeComponent(valueName)) {
        return {};
    }
    std::filesystem::path path = root;
    bool first = true;
    while (!keyPath.empty()) {
        const std::size_t split = keyPath.find('\\');
        const std::string_view component = keyPath.substr(0, split);
        keyPath = split == std::string_view::npos ? std::string_view() : keyPath.substr(split + 1);
        // Only an exact, leading "Software" is dropped: "A\Software" keeps both folders, and
        // "software" becomes a folder of its own.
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
    return path / std::string(valueName);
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
        // ENOENT also covers a key folder that was never created, so a first run sees MISSING
        // rather than FAILED.
        return {errno == ENOENT ? ReadStatus::MISSING : ReadStatus::FAILED, 0};
    }
    struct stat info {};
    // Checking the open descriptor instead of the path ensures that the file tested is the file
    // read.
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
    // With a 16-byte buffer up to 17 bytes are read, so a 40-byte value gives TOO_LARGE with size
    // 17: the size then says "more than fits", not the full length.
    if (size > buffer.size()) {
        return {ReadStatus::TOO_LARGE, size};
    }
    // The caller's buffer is first touched here, so every other outcome leaves its contents as
    // they were.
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
    // The error code decides, because create_directories also returns false when the folders
    // already exist.
    if (error) {
        return false;
    }
    // The temporary file sits in the value's own folder because rename replaces atomically only
    // within one file system. mkostemp overwrites the six X's in this string, so the later rename
    // and unlink use the real name.
    std::string temporary = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
    FileHandle file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) {
        return false;
    }
    // The new value becomes visible under its name only once it is complete and on disk.
    const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 && file.Close() &&
                         ::rename(temporary.c_str(), path.c_str()) == 0;
    // The chain stops at its first failing step, so the rename is reached only after writing,
    // syncing and closing have all succeeded.
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::filesystem::path SettingsStore::MoveAside(std::string_view keyPath, std::string_view valueName) const {
    const std::filesystem::path path = ValuePath(keyPath, valueName);
    if (path.empty()) {
        return {};
    }
    constexpr int MOST_KEPT = 99;
    for (int number = 1; number <= MOST_KEPT; ++number) {
        std::filesystem::path aside = path;
        aside += number == 1 ? ".unreadable" : ".unreadable-" + std::to_string(number);
        // The kernel tests for an existing target and renames in one step, so a file created in
        // between is not overwritten. EEXIST moves on to the next number: ".unreadable", then
        // ".unreadable-2".
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            SyncFolder(path.parent_path());
            return aside;
        }
        // Another error, such as a missing value file, would recur with every number, so the
        // search ends.
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

// Call it only while no write of this value is running: a live temporary file matches the pattern
// too, and removing it makes that write's rename fail.
int SettingsStore::RemoveStaleTemporaries(std::string_view keyPath, std::string_view valueName) const {
    const std::filesystem::path path = ValuePath(keyPath, valueName);
    if (path.empty()) {
        return 0;
    }
    const std::string prefix = TemporaryPrefix(path);
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(path.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        // Only regular files: a link or folder that happens to carry such a name stays.
        std::error_code typeError;
        // symlink_status looks at the entry itself; status would follow a link and report its
        // target as regular.
        const bool regular = it->symlink_status(typeError).type() == std::filesystem::file_type::regular;
        if (!typeError && regular && IsTemporaryName(it->path().filename().string(), prefix) &&
            ::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace tamrix
