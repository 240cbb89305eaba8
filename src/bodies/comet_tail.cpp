/*
 * Derives tail length and grey from the depth inside Mars's orbit, and flicker from a clamped
 * random share.
 */
#include "bodies/comet_tail.h"

CometTailLook CometTailFor(double distance, double marsRadius, double e) {
    if (marsRadius > distance) {
        // At half of marsRadius the grey is 0.75.
        return {(marsRadius - distance) * (2 * e - e * e), (1 - distance / marsRadius) / 2 + 0.5};
    }
    return {0, 0.5};
}

double CometTailFlicker(int randomValue, int randomMax) {
    if (randomMax <= 0) return 1;
    const double share = static_cast<double>(randomValue) / randomMax;
    return 0.8 + 0.4 * (share < 0 ? 0 : (share > 1 ? 1 : share));
}
