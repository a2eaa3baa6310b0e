// The empty player record and its test, shared by the loaders and the put-back. Internal to state.
#pragma once

#include <cstring>

#include "state/state.h"

// The record the line-up editor leaves in a vacated slot: empty texts, every number 0.
inline bool IsEmptyRecord(const PlayerRecord& r) {
  return r.fullName[0] == 0 && r.shortName[0] == 0 && r.pictureCode[0] == 0;
}

inline PlayerRecord EmptyRecord() {
  PlayerRecord r;
  std::memset(&r, 0, sizeof(r));
  return r;
}
