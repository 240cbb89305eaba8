#pragma once
// The 3D scene as the render window drives it.

void InitScene();     // once per rendering context, with the context current
void ReinitScene();   // after the settings have been applied
void DrawScene();     // one frame
void SetViewport(int width, int height);
void Shutdown3D();    // before the rendering context is released
