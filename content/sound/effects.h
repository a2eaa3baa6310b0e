// The sound effects: short one-shots built from the synthesizer's parts.
#pragma once

#include <string>

#include "sound/synth.h"

namespace content::sound {

// Renders the named effect (mono content in both channels), not yet normalized; false for an
// unknown name.
bool RenderEffect(const std::string& name, Stereo* out);

}  // namespace content::sound
