// Each language's banners, painted only where its text differs from the English one.
#include "tools/datagen/LanguageBanners.h"

#include <QCoreApplication>
#include <QTranslator>
#include <stdexcept>

#include "tools/datagen/ClipFiles.h"
#include "tools/datagen/HudClips.h"

namespace tamrix::datagen {
namespace {

// Compares each translation's banner texts with those read before any of the translations is
// installed. A banner whose text differs is painted and encoded under the language's folder;
// otherwise its path goes into the absent list, so each pair of translation and banner ends up in
// one of the two.
constexpr std::string_view PREFIX = "tamrix_";

// "de" of "tamrix_de.qm".
std::string LanguageCode(const std::filesystem::path& translation) {
    const std::string stem = translation.stem().string();
    // The size test rejects a bare "tamrix_.qm", whose code would be empty and leave the folder
    // without a name.
    if (translation.extension() != ".qm" || !stem.starts_with(PREFIX) || stem.size() == PREFIX.size()) {
        throw std::runtime_error("not a translation named tamrix_<code>.qm: " + translation.string());
    }
    return stem.substr(PREFIX.size());
}

}  // namespace

LanguageFiles LanguageBanners(const std::vector<std::filesystem::path>& translations) {
    std::map<Banner, QString> english;
    // This must run before the loop installs a translator, or the baseline would already be
    // translated.
    for (const Banner banner : BANNERS) english[banner] = BannerText(banner);
    LanguageFiles result;
    for (const std::filesystem::path& translation : translations) {
        const std::string folder = "Languages/" + LanguageCode(translation) + "/";
        QTranslator translator;
        // A translation without any text is not taken, as one that cannot be read.
        const bool translating = translator.load(QString::fromStdString(translation.string())) &&
                                 QCoreApplication::installTranslator(&translator);
        for (const Banner banner : BANNERS) {
            const std::string path = folder + BannerFileName(banner);
            const QString text = BannerText(banner);
            if (translating && text != english[banner]) {
                result.files[path] = ClipFileBytes(BannerClip(banner, text));
            } else {
                result.absent.push_back(path);
            }
        }
        // Without this, a text lacking in the next translation would fall back to this language
        // instead of English.
        QCoreApplication::removeTranslator(&translator);
    }
    return result;
}

}  // namespace tamrix::datagen
