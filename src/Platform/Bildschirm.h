#pragma once
// Whether a program can show windows: asked before the application object is made, because Qt
// ends the process at once when the window system it is told to use cannot be reached.
//
// No screen: the offscreen and minimal platforms; for the X platform (chosen or by default) a
// display named by DISPLAY on which no X server answers or that lacks the screen it names; for
// Wayland (chosen, or named by WAYLAND_DISPLAY) a compositor socket that does not answer or no
// Wayland platform plugin of Qt.
bool BildschirmErreichbar();
// The offscreen or minimal platform is chosen: windows could be made, but nobody sees them.
bool OhneSichtbarenBildschirm();
