// Save-text fixtures for the state tests: player lines in text and a whole set of save files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace state_fixtures {

// One player line as the game writes it: three strings, then fields 4..50 where field n holds
// n + bias, except the squad (field 45) and practice (field 46), which are given. fields cuts
// the line to its first fields (49 for the opponent files, 47 for the farm opponent squads,
// which leave out the last ones of the full line). Names are CP932 literals.
inline std::string PlayerLineText(const std::string& name, int squad, int practice = 0, const std::string& code = "p01",
                                  int bias = 0, int fields = 50) {
  std::string line = name + " " + code + " " + name;
  for (int n = 4; n <= fields; ++n) {
    int v = n + bias;
    if (n == 45) v = squad;
    if (n == 46) v = practice;
    line += ' ';
    line += std::to_string(v);
  }
  return line + "\r\n";
}

// The 49-field and 47-field opponent lines carry the same fields but draftRank (and, for the
// farm squads, salary and proYears); they are made from the field values in file order.
inline std::string OpponentLineText(const std::string& name, int bias = 0) {
  std::string line = name + " o" + std::to_string(bias % 100) + " " + name;
  for (int n = 4; n <= 50; ++n) {
    if (n == 49) continue;
    line += ' ';
    line += std::to_string(n + bias);
  }
  return line + "\r\n";
}
inline std::string FarmLineText(const std::string& name, int bias = 0) {
  std::string line = name + " f" + " " + name;
  for (int n = 4; n <= 48; ++n) {
    if (n == 47) continue;
    line += ' ';
    line += std::to_string(n + bias);
  }
  return line + "\r\n";
}

// Every file LoadSaveTexts reads, with small valid content; a file set to nullopt is not written.
struct SaveSet {
  std::optional<std::string> team, calendar, specials, stats, coaches, cpu1, cpu2, cpu3;

  SaveSet() {
    team = std::string("ヘッダ1 ヘッダ2\r\n") + PlayerLineText("一軍甲", 1) + PlayerLineText("二軍乙", 2) +
           PlayerLineText("三軍丙", 3);
    calendar = "2024 4 1\r\n";
    specials = "";
    stats = "";
    for (int k = 0; k < 150; ++k) stats->append("1 2 3 4 5 6 7 8 9 10 11 12 1.300000\r\n");
    coaches = "";
    for (int k = 0; k < 9; ++k) {
      coaches->append("監督" + std::to_string(k) + " c" + std::to_string(k) + " 短" + std::to_string(k) + " " +
                      std::to_string(40 + k) + " 10 20 3000\r\n");
    }
    cpu1 = cpu2 = cpu3 = "";
    for (int k = 0; k < 14; ++k) {
      cpu1->append(OpponentLineText("敵一" + std::to_string(k), k));
      cpu2->append(FarmLineText("敵二" + std::to_string(k), k));
      cpu3->append(FarmLineText("敵三" + std::to_string(k), k));
    }
  }

  void Write(const std::string& root) const {
    using testing_support::U8;
    using testing_support::WriteFixture;
    const struct {
      const std::optional<std::string>* content;
      std::string path;
    } files[] = {
        {&team, U8(u8"material/ad/save/主人公チーム.txt")}, {&calendar, U8(u8"material/ad/save/各種データ.txt")},
        {&specials, U8(u8"material/ad/save/特別選手.txt")}, {&stats, U8(u8"material/ad/save/成績.txt")},
        {&coaches, U8(u8"material/ad/save/首脳陣.txt")},     {&cpu1, U8(u8"material/ad/save/一軍敵.txt")},
        {&cpu2, U8(u8"material/ad/save/二軍敵.txt")},       {&cpu3, U8(u8"material/ad/save/三軍敵.txt")},
    };
    for (const auto& f : files) {
      if (f.content->has_value()) WriteFixture(root, f.path, **f.content);
    }
  }
};

}  // namespace state_fixtures
