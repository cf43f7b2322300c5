// inspect: prints what the game's own loaders see in a data file, one fact per line.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tools/inspect/InspectCommand.h"

namespace tamrix::inspect {

// Holds the list of subcommands, and main picks one by name and runs it. The list is a static
// inside the function, built at the first call, so the registration objects in other source files
// can add to it before main starts.
std::vector<InspectCommand>& Commands() {
    static std::vector<InspectCommand> commands;
    return commands;
}

}  // namespace tamrix::inspect

int main(int argc, char** argv) {
    using tamrix::inspect::Commands;
    auto& commands = Commands();
    // Registration order across source files isn't fixed, so sorting keeps the usage text stable.
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
    if (argc >= 2) {
        for (const auto& command : commands) {
            if (std::strcmp(argv[1], command.name) == 0) return command.run(argc - 1, argv + 1);
        }
        std::fprintf(stderr, "inspect: unknown command '%s'\n", argv[1]);
    }
    std::fprintf(stderr, "usage:\n");
    for (const auto& command : commands) std::fprintf(stderr, "  inspect %s %s\n", command.name, command.usage);
    return 2;
}
