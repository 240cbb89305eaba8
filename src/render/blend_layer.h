#pragma once
// A layer drawn over what is there with the given blend factors, unlit and
// untextured, tested against depth but not writing it; Begin saves the state
// it changes and End gives it back.
#include "gl.h"

void BeginBlendLayer(GLenum sourceFactor, GLenum destinationFactor);
void EndBlendLayer();
