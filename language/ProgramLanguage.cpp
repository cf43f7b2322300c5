/*
 * Loads a language's two translators first and hands them to the application in a later step. Use
 * keeps the code, the default locale and the text language in agreement, with English as the state
 * that needs no translator. Install comes after the application object exists and may call Use
 * again to fall back to English.
 */
#include "language/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>

#include "language/LanguageChoice.h"
#include "language/ShippedLanguages.h"
#include "platform/text/TextLanguage.h"

namespace tamrix {
namespace {

// The writing system a font must have to draw a language's texts.
QFontDatabase::WritingSystem WritingSystemOf(const QLocale& locale) {
    switch (locale.script()) {
        case QLocale::CyrillicScript: return QFontDatabase::Cyrillic;
        case QLocale::SimplifiedHanScript: return QFontDatabase::SimplifiedChinese;
        case QLocale::TraditionalHanScript: return QFontDatabase::TraditionalChinese;
        case QLocale::JapaneseScript: return QFontDatabase::Japanese;
        case QLocale::KoreanScript: return QFontDatabase::Korean;
        case QLocale::GreekScript: return QFontDatabase::Greek;
        default: return QFontDatabase::Latin;
    }
}

}  // namespace

ProgramLanguage::ProgramLanguage(const QString& choice, const std::filesystem::path& translations)
    : folder(translations) {
    Use(ChooseLanguage(choice, QLocale::system().uiLanguages(), ShippedLanguages()));
}

ProgramLanguage::~ProgramLanguage() {
    // The text language was given pointers to the two translator members, so it must let go of
    // them before they are destroyed.
    UseTextLanguage({}, {});
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&game);
        QCoreApplication::removeTranslator(&qt);
    }
}

void ProgramLanguage::Use(const QString& language) {
    code = language;
    if (code != ENGLISH && !game.load(QStringLiteral("tamrix_") + code, QString::fromStdString(folder.string()))) {
        // Without the game's translation only Qt's buttons would change language.
        code = ENGLISH;
    }
    // Tests the member, not the argument, because a failed load has just changed it to English.
    if (code == ENGLISH) {
        UseTextLanguage({}, {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    // A missing Qt translation is accepted: the game's own texts still change language.
    static_cast<void>(qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QLocale::setDefault(QLocale(code));
    UseTextLanguage(code.toStdString(), {&qt, &game});
}

void ProgramLanguage::Install(std::FILE* errors) {
    // Qt's font database needs a running GUI application, so this check cannot be made in the
    // constructor.
    if (code != ENGLISH && QFontDatabase::families(WritingSystemOf(QLocale(code))).isEmpty()) {
        std::fprintf(errors, "tamrix: no installed font draws %s; the game speaks English\n",
                     QLocale::languageToString(QLocale(code).language()).toLocal8Bit().constData());
        std::fflush(errors);
        Use(ENGLISH);
    }
    if (code == ENGLISH) return;
    // Qt searches the translator installed last first, so the game's texts take precedence over
    // Qt's.
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&game);
}

}  // namespace tamrix
