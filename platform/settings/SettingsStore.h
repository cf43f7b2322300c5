// The per-user store of binary values, kept as files under the user's configuration or data folder.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace tamrix {

// A value lives in <root>/<key folders>/<value name>. Key paths are written as on Windows
// ("Software\Norvanta\Tamrix"); a leading "Software" component is dropped, so that key maps to
// <root>/Norvanta/Tamrix. Writes are atomic: a crash during a write leaves the old value or the
// new one, never a mixture.
class SettingsStore {
public:
    enum class ReadStatus {
        OK,         // the value fitted the buffer; `size` bytes were copied
        MISSING,    // no value stored under that name
        TOO_LARGE,  // the value is longer than the buffer; nothing was copied
        FAILED,     // the value exists but could not be read
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::FAILED;
        std::size_t size = 0;
    };

    // An advisory lock (flock) on a key's folder, held until it is destroyed. Every process
    // that reads, changes and writes back values of the key under it sees the others' changes.
    class KeyLock {
    public:
        KeyLock() = default;
        explicit KeyLock(int descriptor) : fd(descriptor) {}
        ~KeyLock();
        KeyLock(KeyLock&& other) noexcept;
        KeyLock& operator=(KeyLock&& other) noexcept;
        KeyLock(const KeyLock&) = delete;
        KeyLock& operator=(const KeyLock&) = delete;
        bool Held() const { return fd >= 0; }

    private:
        int fd = -1;
    };

    explicit SettingsStore(std::filesystem::path root);

    // The store of the current user: $XDG_CONFIG_HOME when it is an absolute path, else
    // ~/.config (the home folder from $HOME, else from the password database).
    static SettingsStore ForCurrentUser();
    // The same store for the user's data (records, saved games): $XDG_DATA_HOME when it is an
    // absolute path, else ~/.local/share.
    static SettingsStore ForCurrentUserData();

    const std::filesystem::path& Root() const { return root; }
    // The file that holds a value. Key and value components that could leave the root ("..",
    // empty names, names with a slash) are refused with an empty path.
    std::filesystem::path ValuePath(std::string_view keyPath, std::string_view valueName) const;
    // The folder that holds a key's values; empty for a key that could leave the root.
    std::filesystem::path KeyFolder(std::string_view keyPath) const;

    // Copies the stored value into the buffer when it fits. Only regular files are read.
    ReadResult Read(std::string_view keyPath, std::string_view valueName,
                    std::span<std::uint8_t> buffer) const;
    // Creates the key's folders as needed and replaces the value. Returns false on any failure,
    // leaving an earlier value as it was.
    bool Write(std::string_view keyPath, std::string_view valueName,
               std::span<const std::uint8_t> bytes) const;
    // Removes a value this program wrote: only a regular file goes; a link, folder or anything
    // else under that name stays. False when nothing was removed.
    bool Remove(std::string_view keyPath, std::string_view valueName) const;
    // Moves a value that cannot be used out of the way, never over another file:
    // "<value>.unreadable-<UTC date>-<time>", with "-1", "-2", ... added when that name is taken.
    // Returns the new path, or an empty one when the value could not be moved.
    std::filesystem::path KeepAside(std::string_view keyPath, std::string_view valueName) const;

    // Takes the key's lock: the file ".lock" in its folder, created (with the folder) as
    // needed. Waits at most `wait` for another process to release it; the lock is not held
    // when the wait ran out or the lock file cannot be made.
    KeyLock Lock(std::string_view keyPath, std::chrono::milliseconds wait) const;

    // Removes the temporary files that writes of this value left behind when they were killed:
    // regular files named ".<value name>.XXXXXX" (six letters or digits) in the value's folder,
    // nothing else. A write holds a lock on its temporary file while it lasts, so a write still
    // going on in another process keeps its file. Returns how many were removed.
    int RemoveStaleTemporaries(std::string_view keyPath, std::string_view valueName) const;
    // The same for every value of the key whose name isValue accepts.
    int RemoveStaleTemporaries(std::string_view keyPath,
                               const std::function<bool(std::string_view valueName)>& isValue) const;

private:
    std::filesystem::path root;
};

}  // namespace tamrix
