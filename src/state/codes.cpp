// The labels the game shows for its codes.
#include "state/state.h"

#include "platform/banned.h"

// Code 0 has an empty label, so real codes start at 1. Position 10 is the DH, whose short label is
// empty.
const char* const kPositionLabels[11] = {"", "投手", "捕手", "一塁手", "二塁手", "三塁手",
                                         "遊撃手", "左翼手", "中堅手", "右翼手", "ＤＨ"};
const char* const kPositionShortLabels[11] = {"", "投", "捕", "一", "二", "三", "遊", "左", "中", "右", ""};
// Squad codes run from 1 to 3.
const char* const kSquadLabels[4] = {"", "一軍", "二軍", "三軍"};
// Hand 0 is right, 1 is left.
const char* const kHandLabels[2] = {"右", "左"};
const char* const kPitchTypeLabels[9] = {"", "スライダー", "カーブ", "フォーク", "シンカー",
                                         "シュート", "ツーシーム", "チェンジアップ", "ナックル"};
