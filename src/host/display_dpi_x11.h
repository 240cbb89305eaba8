#pragma once
// The DPI X desktops publish for their fonts.
#include <X11/Xlib.h>

// Xft.dpi from the screen's resource database (GNOME, KDE and Xfce set it, as
// does `xrdb`); 0 when it is not set or not a number.
int XftDpi(Display* display);
