#include "render/drawing_queue.h"

#include "gl.h"

void WaitForQueuedDrawing() { glFinish(); }
