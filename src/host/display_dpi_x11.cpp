/*
 * Reads the font DPI from the resource string Xlib holds for the display, by way of a temporary
 * database.
 */
#include "host/display_dpi_x11.h"

#include <X11/Xresource.h>

#include "debug_log.h"
#include "render/display_scale.h"

int XftDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return 0;
    char* type = nullptr;
    XrmValue value{};
    int dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
        // value.addr points into the database, so it is parsed and logged before
        // XrmDestroyDatabase.
        dpi = DpiFromResourceText(value.addr);
        if (dpi == 0) DebugLog("Xft.dpi is not a number: %s\n", value.addr);
    }
    XrmDestroyDatabase(database);
    return dpi;
}
