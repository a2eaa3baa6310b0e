// The face picture of a player record, shared by the team and opponent loaders.
#pragma once

#include "state/state.h"

// Loads "material/ad/adplayer/<pictureCode>.jpg": the handle, or kit::kNoHandle.
int LoadFacePicture(const PlayerRecord& record);
