// Where the launcher's compiled-in icons and pictures are found. The About picture and the splash,
// which show texts, come in the language of the default locale (the program's language, which
// ProgramLanguage sets), and in English for a language that has none of its own.
#pragma once

namespace tamrix {

inline constexpr char RESOURCE_LAUNCHER_ICON[] = ":/tamrix/Launcher.png";
inline constexpr char RESOURCE_FULL_SCREEN_ICON[] = ":/tamrix/FullScreen.png";
inline constexpr char RESOURCE_DEVICE_ICON[] = ":/tamrix/Device.png";
inline constexpr char RESOURCE_OPTIONS_ICON[] = ":/tamrix/Options.png";
inline constexpr char RESOURCE_ABOUT_ICON[] = ":/tamrix/About.png";
inline constexpr char RESOURCE_LOGO[] = ":/tamrix/Logo.png";
inline constexpr char RESOURCE_ABOUT_PICTURE[] = ":/tamrix/AboutPicture.png";
inline constexpr char RESOURCE_SPLASH[] = ":/tamrix/Splash.png";

}  // namespace tamrix
