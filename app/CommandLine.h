// The program's command line: the options it knows and what was asked for.
#pragma once

#include <optional>
#include <string>

#include <QStringList>

namespace tamrix {

struct CommandLine {
    std::optional<std::string> replay;  // --replay FILE, or "best" for the best win's replay
    std::string error;                  // why the command line was refused; empty when it was not
};

// Reads the program's arguments (the first is the program itself).
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace tamrix
