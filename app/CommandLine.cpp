// Parsing the program's options with QCommandLineParser.
#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace tamrix {

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption replay("replay", "Shows a saved game (FILE, or \"best\" for the best win) before playing.",
                                    "FILE|best");
    parser.addOption(replay);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = parser.errorText().toStdString();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.error = "Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.";
    } else if (parser.isSet(replay)) {
        line.replay = parser.value(replay).toStdString();
    }
    return line;
}

}  // namespace tamrix
