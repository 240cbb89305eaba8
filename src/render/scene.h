#pragma once
// The 3D scene as the render window drives it, and the renderer state other
// drawing code shares.
#include "gl.h"
#include "orbit/planet.h"
#include "settings/settings.h"

struct SceneState {
    float lightAmbient[4] = {0.1f, 0.1f, 0.1f, 1};
    float lightDiffuse[4] = {0.6f, 0.6f, 0.6f, 1};
    float lightSpecular[4] = {1, 1, 1, 1};
    float materialSpecular[4] = {1, 1, 1, 1};
    float lightPosition[4] = {-150, 150, 150, 1};
    // The one quadric every sphere and disk of the scene is drawn with.
    GLUquadric* quadric = nullptr;
    double aspect = 1;
    double nearPlane = 0.001;
    double farPlane = 1;
};

extern SceneState scene;

void InitScene();     // once per rendering context, with the context current
void ReinitScene();   // after the settings have been applied; loaderAbort is raised first
void DrawScene();     // one frame
void SetViewport(int width, int height);
void Shutdown3D();    // before the rendering context is released

// Copies the four light settings into the light and material colours and applies them.
void ApplyLightSettings(const Settings& s);

// Degrees a body has turned about its axis at the current rotation clock.
float SpinAngle(const Planet& body);

// Turns the matrix's y axis onto the pole of body `index` (0 to 9) at the
// orbit clock's date: the body's equator becomes the xz plane.
void RotateToPole(int index);
