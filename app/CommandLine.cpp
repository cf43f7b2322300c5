// The option table and the parser over it.
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tamrix {
namespace {

struct Option {
    const char* name;
    const char* shortName;  // nullptr when the option has none
    const char* description;
    // What the option does once read.
    void (*action)(CommandLine& line, std::FILE* out);
};

void PrintUsage(CommandLine& line, std::FILE* out) {
    std::fputs(UsageText().c_str(), out);
    line.exitStatus = 0;
}

void PrintVersion(CommandLine& line, std::FILE* out) {
    std::fputs("tamrix " TAMRIX_VERSION "\n", out);
    line.exitStatus = 0;
}

constexpr std::array OPTIONS{
    Option{"--help", "-h", "show this help and exit", PrintUsage},
    Option{"--version", nullptr, "show the version and exit", PrintVersion},
};

const Option* FindOption(std::string_view name) {
    const auto found = std::find_if(OPTIONS.begin(), OPTIONS.end(), [name](const Option& option) {
        return name == option.name || (option.shortName != nullptr && name == option.shortName);
    });
    return found != OPTIONS.end() ? &*found : nullptr;
}

}  // namespace

std::string UsageText() {
    std::string text = "Usage: tamrix [OPTION]...\nRoll and jump a ball across a floating level.\n\n";
    for (const Option& option : OPTIONS) {
        // Long names line up whether or not a short name precedes them.
        std::string names = option.shortName != nullptr ? std::string("  ") + option.shortName + ", " : "      ";
        names += option.name;
        names.resize(std::max<std::size_t>(names.size() + 2, 20), ' ');
        text += names + option.description + "\n";
    }
    return text;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* errors) {
    // Every argument is checked before any option acts, so a mistake anywhere is reported.
    std::vector<const Option*> options;
    for (const std::string& argument : arguments) {
        const Option* option = FindOption(argument);
        if (option == nullptr) {
            const bool looksLikeOption = argument.size() > 1 && argument[0] == '-';
            std::fprintf(errors, "tamrix: %s '%s'\n%s", looksLikeOption ? "unknown option" : "unexpected argument",
                         argument.c_str(), UsageText().c_str());
            return CommandLine{EXIT_USAGE};
        }
        options.push_back(option);
    }
    CommandLine line;
    // The first option that ends the program is the one that answers.
    for (auto option = options.begin(); option != options.end() && !line.exitStatus; ++option) {
        (*option)->action(line, out);
    }
    std::fflush(out);
    return line;
}

}  // namespace tamrix
