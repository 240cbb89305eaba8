#pragma once
// The Sun of the Enhanced look: lit from within rather than by the scene's
// light, darker and redder towards its limb, and wrapped in a soft glow that
// grows with its apparent size and still shows when it is a few pixels across.
#include "gl.h"
#include "render/scene.h"
#include "render/scene_views.h"

// Pixels per scene unit at unit distance from the eye, through the view's
// 45° high perspective.
double PixelsPerUnit(const ViewRect& rect);

// Half the glow's square, in scene units, for a Sun of `radius` at `distance`
// from the eye, seen at `pixelsPerUnit` pixels per scene unit at unit
// distance: a fixed number of solar radii, but never fewer pixels than a
// small Sun needs to stay visible.
double SunGlowHalfSize(double radius, double distance, double pixelsPerUnit);

// Light 0 as the Sun's own light while its sphere is drawn (the light sits at
// the viewer then, so the diffuse term falls off towards the limb), and back
// to the scene's light afterwards.
void LightSunFromWithin();
void RestoreSceneLight(const SceneState& scene);

// The glow around the Sun for the view, after the opaque bodies (they hide
// it) and before the translucent rings; the modelview holds the camera
// transform. The glow's map is made at the first call and kept in the
// scene's look state.
void DrawSunGlow(SceneState& scene, const SceneView& view, const Planet& sun);
// With the rendering context current, before it is released.
void FreeSunGlow(GLuint& glowTexture);
