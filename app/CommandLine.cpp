// The option table and the parser over it.
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include <QtGlobal>

#include "platform/text/GameText.h"

namespace tamrix {
namespace {

struct Option {
    const char* name;
    const char* shortName;  // nullptr when the option has none
    const char* valueName;  // nullptr when the option takes no value
    const char* description;  // English; shown through GameText
    // What the option does once read, with its value (empty for an option without one).
    void (*action)(CommandLine& line, std::FILE* out, const std::string& value);
    // Whether the option takes a value; nullptr for any.
    bool (*accepts)(const std::string& value) = nullptr;
};

void PrintUsage(CommandLine& line, std::FILE* out, const std::string&) {
    std::fputs(UsageText().c_str(), out);
    line.exitStatus = 0;
}

void PrintVersion(CommandLine& line, std::FILE* out, const std::string&) {
    std::fputs("tamrix " TAMRIX_VERSION "\n", out);
    line.exitStatus = 0;
}

void ShowReplay(CommandLine& line, std::FILE*, const std::string& value) { line.replay = value; }

bool IsGameSpeedText(const std::string& value) { return value == "100" || value == "80" || value == "60"; }
void SetGameSpeed(CommandLine& line, std::FILE*, const std::string& value) { line.gameSpeed = std::stoi(value); }

void SetRenderScale(CommandLine& line, std::FILE*, const std::string& value) { line.renderScale = ParseRenderScale(value); }
bool IsRenderScale(const std::string& value) { return ParseRenderScale(value).has_value(); }

void SetFrameCap(CommandLine& line, std::FILE*, const std::string& value) { line.frameCap = ParseFrameCap(value); }
bool IsFrameCap(const std::string& value) { return ParseFrameCap(value).has_value(); }

constexpr std::array OPTIONS{
    //: --help's description in the usage text
    Option{"--help", "-h", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show this help and exit"), PrintUsage},
    //: --version's description in the usage text
    Option{"--version", nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "show the version and exit"), PrintVersion},
    //: --replay's description; "best" and "demo" are the option's values and stay as they are
    Option{"--replay", nullptr, "FILE|best|demo",
           QT_TRANSLATE_NOOP("CommandLine", "show a saved game (best: your best win, demo: the game's own), then play"),
           ShowReplay},
    //: --render-scale's description in the usage text
    Option{"--render-scale", nullptr, "auto|100|75|50",
           QT_TRANSLATE_NOOP("CommandLine", "draw the 3D view at this share of its pixels"), SetRenderScale, IsRenderScale},
    //: --frame-cap's description; N is the option's value as the usage shows it
    Option{"--frame-cap", nullptr, "N|off", QT_TRANSLATE_NOOP("CommandLine", "draw at most N frames per second"),
           SetFrameCap, IsFrameCap},
    //: --game-speed's description in the usage text
    Option{"--game-speed", nullptr, "100|80|60",
           QT_TRANSLATE_NOOP("CommandLine", "play this start's games at a slower speed (percent)"), SetGameSpeed,
           IsGameSpeedText},
};

struct GivenOption {
    const Option* option;
    std::string value;
};

const Option* FindOption(std::string_view name) {
    const auto found = std::find_if(OPTIONS.begin(), OPTIONS.end(), [name](const Option& option) {
        return name == option.name || (option.shortName != nullptr && name == option.shortName);
    });
    return found != OPTIONS.end() ? &*found : nullptr;
}

}  // namespace

std::optional<int> ParseFrameCap(const std::string& value) {
    if (value == "off") return 0;
    int cap = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, cap);
    if (error != std::errc() || stop != end || cap < 1 || cap > MAX_FRAME_CAP) return std::nullopt;
    return cap;
}

std::string UsageText() {
    std::vector<std::string> names;
    std::size_t width = 0;
    for (const Option& option : OPTIONS) {
        // Long names line up whether or not a short name precedes them.
        std::string name = option.shortName != nullptr ? std::string("  ") + option.shortName + ", " : "      ";
        name += option.name;
        if (option.valueName != nullptr) name += std::string(" ") + option.valueName;
        width = std::max(width, name.size() + 2);
        names.push_back(std::move(name));
    }
    // Descriptions start in one column, two spaces after the widest option.
    //: The usage text's synopsis; "tamrix" is the program's command and stays as it is
    std::string text = GameText("CommandLine", "Usage: tamrix [OPTION]...") + "\n" +
                       GameText("CommandLine", "Roll and jump a ball across a floating level.") + "\n\n";
    for (std::size_t i = 0; i < OPTIONS.size(); ++i) {
        names[i].resize(width, ' ');
        text += names[i] + GameText("CommandLine", OPTIONS[i].description) + "\n";
    }
    return text;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* errors) {
    // complaint is a translated pattern with the argument as %1 (and the option as %2).
    const auto refuse = [errors](const std::string& complaint, const std::string& argument,
                                 std::string_view option = {}) {
        const std::string text = FormatText(complaint, {argument, option});
        std::fprintf(errors, "tamrix: %s\n%s", text.c_str(), UsageText().c_str());
        CommandLine refused;
        refused.exitStatus = EXIT_USAGE;
        return refused;
    };
    // Every argument is checked before any option acts, so a mistake anywhere is reported.
    std::vector<GivenOption> options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const bool joined = argument.starts_with("--") && equals != std::string::npos;
        const Option* option = FindOption(joined ? std::string_view(argument).substr(0, equals) : argument);
        if (option == nullptr || (joined && option->valueName == nullptr)) {
            const bool looksLikeOption = argument.size() > 1 && argument[0] == '-';
            return refuse(looksLikeOption ? GameText("CommandLine", "unknown option '%1'")
                                          : GameText("CommandLine", "unexpected argument '%1'"),
                          argument);
        }
        GivenOption given{option, {}};
        if (joined) {
            given.value = argument.substr(equals + 1);
        } else if (option->valueName != nullptr) {
            if (i + 1 == arguments.size()) return refuse(GameText("CommandLine", "missing value for '%1'"), argument);
            given.value = arguments[++i];
        }
        if (option->valueName != nullptr && given.value.empty()) return refuse(GameText("CommandLine", "missing value for '%1'"), argument);
        if (option->accepts != nullptr && !option->accepts(given.value)) {
            //: %2 is the option (--frame-cap), %1 the value given to it
            return refuse(GameText("CommandLine", "invalid value for %2: '%1'"), given.value, option->name);
        }
        options.push_back(std::move(given));
    }
    CommandLine line;
    // The first option that ends the program is the one that answers.
    for (auto given = options.begin(); given != options.end() && !line.exitStatus; ++given) {
        given->option->action(line, out, given->value);
    }
    std::fflush(out);
    return line;
}

}  // namespace tamrix
