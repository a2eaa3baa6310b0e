// The labels of the plate-appearance codes, as the result screen draws them.
#include "match/match.h"

#include "platform/banned.h"

const char* const kPlateAppearanceLabels[30] = {
    "",     "見三振", "振三振", "左安", "左２", "左３", "左本", "中安", "中２", "中３",
    "中本", "右安",   "右２",   "右３", "右本", "四球", "一ゴ", "二ゴ", "三ゴ", "遊ゴ",
    "左飛", "中飛",   "右飛",   "一失", "二失", "三失", "遊失", "左失", "中失", "右失",
};
