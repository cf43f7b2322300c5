// Subcommands of the inspect tool register themselves here, one source file each.
#pragma once

#include <vector>

namespace tamrix::inspect {

struct InspectCommand {
    const char* name;   // "image", "wav", ...
    const char* usage;  // the arguments after the name
    int (*run)(int argc, char** argv);  // argv[0] is the subcommand's name
};

std::vector<InspectCommand>& Commands();

struct RegisterCommand {
    explicit RegisterCommand(const InspectCommand& command) { Commands().push_back(command); }
};

}  // namespace tamrix::inspect
