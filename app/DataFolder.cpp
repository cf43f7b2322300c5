// Finds the folder holding Data and makes it the working folder, so every "Data\..." path of
// the game works wherever the program was started from.
#include "app/DataFolder.h"

#include <algorithm>
#include <system_error>

#include <QCoreApplication>

#include "frame/MessageReporter.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/GameText.h"

namespace tamrix {

namespace fs = std::filesystem;


// Turns the working folder and the program's path into an ordered list of candidate folders, then
// searches that list for Data/World.x or for translations. EnterDataFolder runs the data search
// from start to end: it builds the list, changes into the first match and otherwise reports the
// folders tried. That change affects the whole process, so a list built afterwards starts from the
// data folder, and a relative program path then resolves against it.
std::vector<fs::path> DataFolderCandidates(const fs::path& workingFolder, const fs::path& programFile,
                                           const fs::path& installedDataFromProgram) {
    std::vector<fs::path> candidates;
    const auto add = [&candidates](const fs::path& folder) {
        fs::path normal = folder.lexically_normal();
        if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();  // "a/b/" is "a/b"
        if (std::find(candidates.begin(), candidates.end(), normal) == candidates.end()) candidates.push_back(normal);
    };
    if (!workingFolder.empty()) add(workingFolder);
    std::error_code error;
    // A relative program path is resolved against the current working folder. If no folder
    // results, none of the three program-based candidates is added.
    const fs::path programFolder = fs::absolute(programFile, error).lexically_normal().parent_path();
    if (!programFolder.empty()) {
        add(programFolder);
        add(programFolder.parent_path());
        // For /opt/t/app/tamrix and ../share/t, the three adds give /opt/t/app, /opt/t and
        // /opt/t/share/t, the last after add folds the "..".
        add(programFolder / installedDataFromProgram);
    }
    return candidates;
}

std::optional<fs::path> FindDataFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        if (FileExists((folder / "Data" / "World.x").string())) return folder;
    }
    return std::nullopt;
}

fs::path FindTranslationsFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        std::error_code error;
        // With the error code overload, a missing or unreadable folder counts as false and the
        // search goes on instead of throwing.
        if (fs::is_directory(folder / "translations", error)) return folder / "translations";
    }
    return {};
}

fs::path RunningProgramFile() {
    std::error_code error;
    // On Linux this link names the running executable; if it cannot be read, the result is an
    // empty path.
    return fs::read_symlink("/proc/self/exe", error);
}

std::string MissingDataMessage(const std::vector<fs::path>& tried) {
    std::string folders;
    for (const fs::path& folder : tried) folders += "\n" + folder.string();
    //: A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk
    return FormatText(QCoreApplication::translate("DataFolder", "Tamrix cannot find its game data (Data/World.x). It looked in:\n%1\n\nThe game starts "
                           "without it. Start Tamrix from the folder that holds Data, or reinstall it.")
                          .toStdString(),
                      {folders});
}

bool EnterDataFolder(const fs::path& programFile, const fs::path& installedDataFromProgram, MessageReporter& messages,
                     std::FILE* errors) {
    std::error_code error;
    // A failure leaves this path empty, and DataFolderCandidates then skips it.
    const fs::path workingFolder = fs::current_path(error);
    const std::vector<fs::path> candidates = DataFolderCandidates(workingFolder, programFile, installedDataFromProgram);
    if (const std::optional<fs::path> folder = FindDataFolder(candidates)) {
        fs::current_path(*folder, error);
        // A folder that was found but cannot be entered falls through to the same report as no
        // data at all.
        if (!error) return true;
    }
    std::string folders;
    for (std::size_t i = 0; i < candidates.size(); ++i) folders += (i ? ", " : "") + candidates[i].string();
    //: A line on the terminal; %1 is the list of folders looked in
    const std::string line = FormatText(
        QCoreApplication::translate("DataFolder", "no game data (Data/World.x) in %1").toStdString(), {folders});
    std::fprintf(errors, "tamrix: %s\n", line.c_str());
    // Flushed first, so the terminal line is out before the message box is shown.
    std::fflush(errors);
    messages.ShowMessage(MissingDataMessage(candidates), "Tamrix", MessageReporter::ICON_WARNING);
    return false;
}

}  // namespace tamrix
