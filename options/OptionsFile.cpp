/*
 * Loads and saves the player's options as an INI file. Load always returns usable options: those
 * of the file, or the defaults when it is absent, damaged or from a newer version. A file it
 * cannot use is moved aside before the defaults take over, and if that fails the result is marked
 * as not writable so that the caller can leave the file alone. Save rewrites the whole file, with
 * the version number that Load insists on.
 */
#include "options/OptionsFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <system_error>

#include "options/internal/IniValues.h"

namespace tamrix {
namespace {

// Where versions before the options file kept the ghost's choice: one byte, 0 or 1.
constexpr char OLD_GHOST_VALUE[] = "Ghost";

QString FileName(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A language's code as the translations name it ("de", "pt_BR"), or empty for the desktop's. A
// code the game no longer ships is kept: the game then speaks the desktop's language.
std::optional<std::string> ParseLanguage(const QString& text) {
    // The outer group is optional, so an empty text passes. "de" and "pt_BR" match; "DE" and
    // "pt-BR" do not, and make the file count as damaged.
    static const QRegularExpression code(QStringLiteral("^([a-z]{2,3}(_[A-Z]{2})?)?$"));
    if (!code.match(text).hasMatch()) return std::nullopt;
    return text.toStdString();
}

enum class Use { USABLE, DAMAGED, NEWER };

// Fills into only when the result is USABLE; otherwise it stays as the caller passed it.
Use ReadFile(const std::filesystem::path& path, PlayerOptions& into) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Use::DAMAGED;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is checked before QSettings parses the file, so an oversized one is not read into
    // memory.
    if (error || size > OptionsFile::MAX_BYTES) return Use::DAMAGED;
    const QSettings file(FileName(path), QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return Use::DAMAGED;
    int version = 0;
    // The range check alone is not enough: a file without a Version must count as damaged too.
    if (!file.contains("Version") || !ReadInt(file, "Version", 1, 1'000'000, version)) return Use::DAMAGED;
    // Comes before the sections are read, because values a newer version has added could otherwise
    // make its file look damaged.
    if (version > OptionsFile::VERSION) return Use::NEWER;
    // Reads into a local copy, since a section may fail after some of its fields are set. Options
    // absent from the file can keep the defaults they have here.
    PlayerOptions read;
    if (!ReadSection(file, read.sound) || !ReadSection(file, read.controls) || !ReadSection(file, read.assists) ||
        !ReadSection(file, read.display) || !ReadBool(file, "Game/Ghost", read.ghostShown) ||
        !ReadParsed(file, "Game/Language", ParseLanguage, read.language)) {
        return Use::DAMAGED;
    }
    into = read;
    return Use::USABLE;
}

}  // namespace

LoadedOptions OptionsFile::Load() const {
    LoadedOptions loaded;
    const std::filesystem::path path = Path();
    std::error_code error;
    if (path.empty()) return loaded;
    // symlink_status does not follow links, so a link to a missing target counts as an existing
    // file. It then goes through ReadFile and is kept aside, instead of being taken for a first
    // start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        std::array<std::uint8_t, 1> ghost{};
        const SettingsStore::ReadResult old = store.Read(KEY, OLD_GHOST_VALUE, ghost);
        // Anything but exactly one byte is ignored, which leaves the ghost at its default.
        if (old.status == SettingsStore::ReadStatus::OK && old.size == 1) loaded.options.ghostShown = ghost[0] != 0;
        return loaded;
    }
    const Use use = ReadFile(path, loaded.options);
    if (use == Use::USABLE) return loaded;
    const bool newer = use == Use::NEWER;
    // Done for newer files as well as damaged ones, because the next Save would overwrite either.
    // An empty result means the file is still in its place.
    const std::filesystem::path aside = store.KeepAside(KEY, NAME);
    const QString file = QString::fromStdString(path.string());
    QString note;
    if (aside.empty()) {
        loaded.writable = false;
        //: A line on the terminal; %1 is the options file's path
        note = newer ? QCoreApplication::translate("OptionsFile", "the options file %1 was written by a newer version "
                                                                  "of the game; the defaults are used and the file is "
                                                                  "left as it is")
                     : QCoreApplication::translate("OptionsFile", "the options file %1 cannot be read; the defaults are "
                                                                  "used and the file is left as it is");
        note = note.arg(file);
    } else {
        //: A line on the terminal; %1 is the options file's path, %2 the name it is kept as
        note = newer ? QCoreApplication::translate("OptionsFile", "the options file %1 was written by a newer version "
                                                                  "of the game; it is kept as %2 and the defaults are "
                                                                  "used")
                     : QCoreApplication::translate("OptionsFile", "the options file %1 cannot be read; it is kept as %2 "
                                                                  "and the defaults are used");
        note = note.arg(file, QString::fromStdString(aside.filename().string()));
    }
    loaded.notes.push_back("tamrix: " + note.toStdString());
    return loaded;
}

bool OptionsFile::Save(const PlayerOptions& options) const {
    const std::filesystem::path folder = store.KeyFolder(KEY);
    std::error_code error;
    if (folder.empty()) return false;
    std::filesystem::create_directories(folder, error);
    // Tests the error and not the return value, which is also false when the folder already
    // exists.
    if (error) return false;
    // QSettings writes through a temporary file that replaces the old one once complete.
    QSettings file(FileName(Path()), QSettings::IniFormat);
    // Drops the keys of the earlier file, so that entries no longer written do not linger.
    file.clear();
    file.setValue("Version", VERSION);
    file.setValue("Game/Ghost", options.ghostShown);
    file.setValue("Game/Language", QString::fromStdString(options.language));
    WriteSection(file, options.sound);
    WriteSection(file, options.controls);
    WriteSection(file, options.assists);
    WriteSection(file, options.display);
    // Writes now instead of in the destructor, so that the status returned below covers the write
    // itself.
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace tamrix
