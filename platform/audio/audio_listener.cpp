/*
 * Keeps the stored volume within 0..1, testing for NaN first because std::clamp would pass it
 * through.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

namespace adv {

void AudioListener::setVolume(float volume) {
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace adv
