// Where the game's Data folder is: the working folder, beside the program or its build folder,
// or the installed data folder. The program changes into the folder it finds.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tamrix {

class MessageReporter;

// The folders to search, in order and without repeats: the working folder (data copied there
// always wins), the program's folder and its parent (a build tree keeps the program in app/ and
// Data beside it), then the installed data folder, given relative to the program's folder. An
// empty working folder (it could not be read) is left out.
std::vector<std::filesystem::path> DataFolderCandidates(const std::filesystem::path& workingFolder,
                                                        const std::filesystem::path& programFile,
                                                        const std::filesystem::path& installedDataFromProgram);

// The first candidate whose Data holds the level (names matched as the game matches them).
std::optional<std::filesystem::path> FindDataFolder(const std::vector<std::filesystem::path>& candidates);

// The folder of the compiled translations: "translations" in the first candidate that has one.
// Empty when none has (the game then speaks English).
std::filesystem::path FindTranslationsFolder(const std::vector<std::filesystem::path>& candidates);

// The running program's file, read before Qt starts.
std::filesystem::path RunningProgramFile();

// The message box text naming the folders searched.
std::string MissingDataMessage(const std::vector<std::filesystem::path>& tried);

// Searches the candidates for the running program and changes into the folder found. When none
// holds the level it shows one warning box and writes one line to errors; the game then runs
// on without its files. Returns whether the data was found.
bool EnterDataFolder(const std::filesystem::path& programFile, const std::filesystem::path& installedDataFromProgram,
                     MessageReporter& messages, std::FILE* errors = stderr);

}  // namespace tamrix
