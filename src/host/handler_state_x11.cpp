/*
 * Defines the one process-wide record, which starts with its header's defaults.
 */
#include "host/handler_state_x11.h"

X11HandlerState handlerState;
