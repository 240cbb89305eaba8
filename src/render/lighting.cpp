/*
 * Turns percentage settings into light and material colours kept in the scene, then sends them to
 * GL.
 */
#include "render/scene.h"

void ApplyLightSettings(SceneState& scene, const Settings& s) {
    for (int i = 0; i < 4; ++i) {
        // A setting of 50 gives 0.5 in all four components.
        scene.lightAmbient[i] = s.ambientlight / 100.0f;
        scene.lightDiffuse[i] = s.diffuselight / 100.0f;
        scene.lightSpecular[i] = s.specularlight / 100.0f;
        scene.materialSpecular[i] = s.specularreflectance / 100.0f;
    }
    ApplyLights(scene);
}

void ApplyLights(const SceneState& scene) {
    glLightfv(GL_LIGHT0, GL_AMBIENT, scene.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, scene.lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, scene.lightSpecular);
    // GL transforms this position by the modelview matrix current at the call, so that matrix must
    // be set first.
    glLightfv(GL_LIGHT0, GL_POSITION, scene.lightPosition);
    glMaterialfv(GL_FRONT, GL_SPECULAR, scene.materialSpecular);
}
