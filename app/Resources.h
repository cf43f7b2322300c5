// Where the launcher's compiled-in icons and pictures are found.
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
