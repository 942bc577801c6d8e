// A cover-plate splice whose bolt pattern its plates cannot hold, refreshed
// by the trelix program as the project manager does it: the list names the
// input error and stays the size of a splice's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_util.h"
#include "tests/shell/main/trelix_process.h"

namespace {

using namespace trelix_process;

struct Refreshed {
  Run_Result run;
  std::string list;
};

// Refreshes the fixture joint as position POS in mode 165 in a folder of
// its own.
Refreshed Refresh(const std::string &fixture) {
  Temp_Dir work, temp;
  const std::string data =
      Read_File_Bytes(std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/" + fixture);
  EXPECT_FALSE(data.empty()) << fixture;
  EXPECT_TRUE(Write_File_Bytes(work.file("POS_01.INP"), data));
  EXPECT_TRUE(Write_File_Bytes(work.file("POS_01.TXT"), "1:Laschenstoss\n"));
  const std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                        "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path(),
                                        "ZEK_APPLICATION_NUMBER=165"};
  Refreshed r;
  r.run = Run_Trelix({"POS", "0", "1", "1", "-refresh"}, env, work.path());
  r.list = Read_File_Bytes(work.file("POS_01.OLI"));
  return r;
}

// The bolt holes drawn in plan: each opens with its dashed outline.
int Bolt_Holes(const std::string &list) {
  int n = 0;
  for (size_t at = 0; (at = list.find("\n 38 2 0.03 0.05 0\n", at)) != std::string::npos; ++at) ++n;
  return n;
}

// 1999 bolt rows per beam and flange side at the top flange: the list holds
// the data check's line and stops before the verification; its sketches
// draw the splice's other bolts as they stand and none of the top flange. The splice
// as it was (3 x 1 bolts per flange half) draws 84 holes in plan: 3 x 3 web
// bolts per beam in the elevation and in the web plate's plan, 36, and 3 x
// 2 bolts per beam in each of the two views (outer and inner plates) of
// each flange, 24 per flange; without the top flange's 24, 60.
TEST(CoverPlateRefresh, PatternThePlatesCannotHoldEndsWithTheInputError) {
  const Refreshed faulty = Refresh("coverplate_rows1999_165_01.INP");
  EXPECT_EQ(faulty.run.exit_code, 1);
  EXPECT_EQ(faulty.run.err, "");
  EXPECT_NE(faulty.list.find(
                "Gurtlasche oben: Anzahl der Schraubenreihen n╬\\r2╬r = 1999 > max n╬\\r2╬r = 2"),
            std::string::npos);
  EXPECT_NE(faulty.list.find("Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"),
            std::string::npos);

  const Refreshed sound = Refresh("coverplate_165_01.INP");
  EXPECT_EQ(sound.run.exit_code, 1);
  ASSERT_FALSE(sound.list.empty());
  EXPECT_EQ(sound.list.find("Fehler in den Eingabedaten"), std::string::npos);
  EXPECT_EQ(Bolt_Holes(sound.list), 84);
  EXPECT_EQ(Bolt_Holes(faulty.list), 60);
  // Without the verification the list is shorter than the sound splice's.
  EXPECT_LT(faulty.list.size(), sound.list.size());
}

} // namespace
