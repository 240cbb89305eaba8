#pragma once
// Keeps the drawing GL has queued but not yet done to one part of a frame.

// Waits until GL has finished everything drawn so far. A software rasterizer
// bins each primitive into the screen tiles it covers and keeps the binned
// work of a whole frame until it draws it: at full scale (118 000 stars,
// 6 000 asteroids, 400 comet heads) that is several megabytes per part of
// the frame, all held at once. Waiting after each large part lets the next
// reuse the same memory. It costs no time there, as the rasterizer's threads
// are the bottleneck anyway; on a graphics card it is a few short waits.
void WaitForQueuedDrawing();
