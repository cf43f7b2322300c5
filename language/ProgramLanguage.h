// The program's language: the game's and Qt's own translations of it, answering every text the
// player reads (Qt's tr(), GameText) and setting the locale numbers are written in.
#pragma once

#include <QString>
#include <QTranslator>

#include <cstdio>
#include <filesystem>

namespace tamrix {

class ProgramLanguage {
public:
    // Loads the chosen language (see ChooseLanguage; an empty choice is the system's) from the
    // game's translations in the translations folder and Qt's own, and makes GameText and the default locale use
    // it. Needs no application object, so the command line's texts are translated too.
    ProgramLanguage(const QString& choice, const std::filesystem::path& translations);
    // Back to English for GameText.
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Installs the translations in the running application, so its widgets speak the language.
    // A language whose script no installed font draws would show boxes: English is used instead,
    // and one line on errors says so.
    void Install(std::FILE* errors = stderr);

    // The language in use ("de", or ENGLISH).
    const QString& Code() const { return code; }

private:
    void Use(const QString& language);

    std::filesystem::path folder;
    QString code;
    QTranslator game;
    QTranslator qt;
};

}  // namespace tamrix
