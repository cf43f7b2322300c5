// The per-user store of binary values, kept as files under the user's configuration or data folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

    // Copies the stored value into the buffer when it fits. Only regular files are read.
    ReadResult Read(std::string_view keyPath, std::string_view valueName,
                    std::span<std::uint8_t> buffer) const;
    // Creates the key's folders as needed and replaces the value. Returns false on any failure,
    // leaving an earlier value as it was.
    bool Write(std::string_view keyPath, std::string_view valueName,
               std::span<const std::uint8_t> bytes) const;
    // Renames the value's file (whatever it is) to "<value name>.unreadable", or with "-2" to
    // "-99" after it when that name is taken; an existing file is never replaced. The new path,
    // or an empty one when the file could not be moved.
    std::filesystem::path MoveAside(std::string_view keyPath, std::string_view valueName) const;
    // Removes the temporary files that writes of this value left behind when they were killed:
    // regular files named ".<value name>.XXXXXX" (six letters or digits) in the value's folder,
    // nothing else. Returns how many were removed.
    int RemoveStaleTemporaries(std::string_view keyPath, std::string_view valueName) const;

private:
    std::filesystem::path root;
};

}  // namespace tamrix
