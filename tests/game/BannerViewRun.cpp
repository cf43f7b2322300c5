// The win and game-over banners as the game draws them with OpenGL, in every shipped language and
// in one made up for the test: the language's own banner where its translation says something
// else than English, the English one where it does not, and never a blank. The pictures are kept
// as banner_<language>_<banner>.png next to the test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/GameLevel.h"
#include "game/Hud.h"
#include "game/World.h"
#include "language/ProgramLanguage.h"
#include "language/ShippedLanguages.h"
#include "platform/text/TextLanguage.h"
#include "tests/support/TempDir.h"
#include "tests/support/gl/GlTestContext.h"
#include "tools/datagen/ClipFiles.h"
#include "tools/datagen/HudClips.h"
#include "tools/datagen/LanguageBanners.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
// The banner clip's 512 x 256 canvas at the middle of the overlay's 800 x 600 view.
constexpr int BANNER_LEFT = WIDTH / 2 - 512 * WIDTH / 800 / 2;
constexpr int BANNER_TOP = HEIGHT / 2 - 256 * HEIGHT / 600 / 2;
constexpr int BANNER_WIDTH = 512 * WIDTH / 800;
constexpr int BANNER_HEIGHT = 256 * HEIGHT / 600;
constexpr int BANNER_AREA = BANNER_WIDTH * BANNER_HEIGHT;
constexpr const char* MADE_UP = "xx";

// The build's Data folder, seen through links, with the made-up language's banners beside the
// shipped languages' own.
class GameFolder {
public:
    GameFolder() {
        const fs::path built = fs::path(TAMRIX_BUILD_DIR) / "Data";
        const fs::path data = folder.Path() / "Data";
        fs::create_directories(data / "Languages");
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            if (entry.path().filename() != "Languages") fs::create_symlink(entry.path(), data / entry.path().filename());
        }
        if (fs::is_directory(built / "Languages")) {
            for (const fs::directory_entry& entry : fs::directory_iterator(built / "Languages")) {
                fs::create_directory_symlink(entry.path(), data / "Languages" / entry.path().filename());
            }
        }
        for (const auto& [name, bytes] : datagen::LanguageBanners({TAMRIX_TEST_TRANSLATION}).files) {
            folder.Write("Data/" + name, bytes);
        }
    }
    const fs::path& Path() const { return folder.Path(); }

private:
    test::TempDir folder;
};

// The banner's part of the picture.
std::vector<std::uint32_t> BannerPart(const Image& picture) {
    std::vector<std::uint32_t> part;
    for (int y = BANNER_TOP; y < BANNER_TOP + BANNER_HEIGHT; ++y) {
        for (int x = BANNER_LEFT; x < BANNER_LEFT + BANNER_WIDTH; ++x) part.push_back(picture.At(x, y) & 0xFFFFFFu);
    }
    return part;
}

// Pixels where a colour channel differs by more than a few steps.
int Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(static_cast<int>(a[i] >> shift & 0xFF) - static_cast<int>(b[i] >> shift & 0xFF)) > 8) {
                ++changed;
                break;
            }
        }
    }
    return changed;
}

struct BannerShown {
    std::vector<std::uint32_t> before;  // the moment before the game ends
    std::vector<std::uint32_t> banner;  // a second after
};

// A game in the data language set now, ended by a win or by the clock.
BannerShown ShowBanner(const fs::path& folder, RenderDevice& device, datagen::Banner banner, const std::string& name) {
    GameHarness game(folder, LevelAudio::SILENT, &device);
    game.Run(1.0f, 1.0f / 30.0f, KeyRow{}, false);
    game.Frame(1.0f / 30.0f, KeyRow{});
    BannerShown shown;
    shown.before = BannerPart(device.ReadBackBuffer());
    if (banner == datagen::Banner::YOU_WIN) {
        game.Level().GetWorld()->collectedCount = HUD_TARGET_JEWELS;
    } else {
        game.Level().GetHud()->timeLeft = 0.001f;
    }
    game.Run(1.0f, 1.0f / 30.0f, KeyRow{}, false);
    EXPECT_TRUE(game.Level().GetHud()->ended);
    game.Frame(1.0f / 30.0f, KeyRow{});
    const Image picture = device.ReadBackBuffer();
    QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height, QImage::Format_RGB32)
        .save(QString::fromStdString(std::string(TAMRIX_BUILD_DIR) + "/tests/game/banner_" + name + ".png"));
    shown.banner = BannerPart(picture);
    return shown;
}

// Whether a language's translation gives the banner another text than English.
bool Translates(const fs::path& translation, datagen::Banner banner) {
    QTranslator translator;
    if (!translator.load(QString::fromStdString(translation.string()))) return false;
    const QString english = datagen::BannerText(banner);
    const QString text = translator.translate("Banner", english.toUtf8().constData());
    return !text.isEmpty() && text != english;
}

TEST(BannerView, EachLanguageShowsItsOwnBannerWhereItsTextDiffers) {
    test::GlTestContext& gl = test::GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    std::unique_ptr<GlRenderDevice> device = gl.CreateDevice(WIDTH, HEIGHT);
    ASSERT_NE(device, nullptr);
    const GameFolder folder;

    struct Language {
        std::string code;
        fs::path translation;
    };
    std::vector<Language> languages = {{MADE_UP, TAMRIX_TEST_TRANSLATION}};
    for (const QString& code : ShippedLanguages()) {
        languages.push_back({code.toStdString(), fs::path(TAMRIX_TRANSLATIONS) / ("tamrix_" + code.toStdString() + ".qm")});
    }
    int translated = 0;
    for (const datagen::Banner banner : datagen::BANNERS) {
        const std::string bannerName = fs::path(datagen::BannerFileName(banner)).stem().string();
        UseTextLanguage({}, {});
        const BannerShown english = ShowBanner(folder.Path(), *device, banner, "en_" + bannerName);
        EXPECT_GT(Changed(english.before, english.banner), BANNER_AREA / 20) << "the English banner is drawn";
        for (const Language& language : languages) {
            SCOPED_TRACE(language.code + " " + bannerName);
            std::unique_ptr<ProgramLanguage> shipped;
            if (language.code == MADE_UP) {
                UseTextLanguage(MADE_UP, {});
            } else {
                shipped = std::make_unique<ProgramLanguage>(QString::fromStdString(language.code), TAMRIX_TRANSLATIONS);
                ASSERT_EQ(shipped->Code().toStdString(), language.code);
            }
            const BannerShown shown = ShowBanner(folder.Path(), *device, banner, language.code + "_" + bannerName);
            shipped.reset();
            UseTextLanguage({}, {});
            EXPECT_GT(Changed(shown.before, shown.banner), BANNER_AREA / 20) << "a banner is drawn";
            const int fromEnglish = Changed(english.banner, shown.banner);
            if (Translates(language.translation, banner)) {
                ++translated;
                EXPECT_GT(fromEnglish, BANNER_AREA / 50) << "the language's own banner";
            } else {
                EXPECT_LE(fromEnglish, BANNER_AREA / 1000) << "the English banner";
            }
        }
    }
    EXPECT_GE(translated, 1) << "the made-up language's win banner at least";
}

}  // namespace
}  // namespace tamrix
