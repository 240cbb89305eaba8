#pragma once
// A layer drawn over what is there with the given blend factors, unlit and
// untextured, tested against depth but not writing it; Begin saves the state
// it changes and End gives it back.
#include "gl.h"

// A layer over a ball is worth its vertices only with the ball in view and
// at least `fewestPixels` in radius on screen; the modelview holds the
// ball's frame, centred on it.
bool LayerWorthDrawing(double radius, double pixelsPerUnit, double fewestPixels);
// The ball's diameter in pixels at the scale its nearest point is drawn at
// (its largest), with the modelview as above; a ball outside the view is
// taken as if turned to.
double PixelsAcrossNearSide(double radius, double pixelsPerUnit);

void BeginBlendLayer(GLenum sourceFactor, GLenum destinationFactor);
void EndBlendLayer();

// Lines drawn between these two have their edges antialiased (coverage into
// alpha, blended over what is there).
void BeginSmoothLines();
void EndSmoothLines();
