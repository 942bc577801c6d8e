// The bundled example positions refreshed by the trelix program: each list
// as the environment gets it, byte for byte, its sketches filled, and laid
// out by the viewer without a graphic over text or another graphic.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "trelix_process.h"

namespace {

using namespace trelix_process;

struct Example {
  const char *position;
  const char *mode;
};

TEST(ExamplePositions, RefreshWritesTheirLists) {
  const Example examples[] = {
      {"POS1", "153"}, {"POS2", "153"}, {"POS3", "153"}, {"POS4", "154"}, {"POS5", "165"}};
  const std::string source = std::string(TRELIX_SOURCE_DIR) + "/examples/";
  for (const Example &e : examples) {
    Temp_Dir work, temp;
    const std::string base = std::string(e.position) + "_01";
    const std::string data = Read_File_Bytes(source + base + ".INP");
    ASSERT_FALSE(data.empty()) << e.position;
    ASSERT_TRUE(Write_File_Bytes(work.file(base + ".INP"), data));
    ASSERT_TRUE(
        Write_File_Bytes(work.file(base + ".TXT"), Read_File_Bytes(source + base + ".TXT")));
    const std::vector<std::string> env = {"EXEC=" + Env_Dir + "/EXEC", "DATA=" + Env_Dir + "/DATA",
                                          "DRAM=" + Env_Dir + "/DRAM", "TEMP=" + temp.path(),
                                          std::string("ZEK_APPLICATION_NUMBER=") + e.mode};
    const Run_Result r = Run_Trelix({e.position, "0", "1", "1", "-refresh"}, env, work.path());
    EXPECT_EQ(r.exit_code, 1) << e.position;
    EXPECT_EQ(r.err, "") << e.position;
    // The data file stays as it was.
    EXPECT_EQ(Read_File_Bytes(work.file(base + ".INP")), data) << e.position;
    const std::string list = Read_File_Bytes(work.file(base + ".OLI"));
    ASSERT_FALSE(list.empty()) << e.position;
    EXPECT_NE(list.find("Endergebnis"), std::string::npos) << e.position;
    Expect_Golden(list, "examples/" + base + ".OLI");
    // The drawing layer starts with its filling on: sections, plates and
    // bolts carry their fill records.
    EXPECT_NE(list.find("\n 20  34\n"), std::string::npos) << e.position;
    Oli_Document doc;
    ASSERT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0) << e.position;
    Oli_Layout layout;
    Oli_Layout_Document(&doc, &layout, nullptr);
    std::vector<Oli_Layout_Overlap> overlaps;
    if (Oli_Check_Layout(&doc, &layout, &overlaps) > 0) {
      FILE *report = tmpfile();
      Oli_Report_Overlaps(report, overlaps);
      ADD_FAILURE() << e.position << ":\n" << Stream_Bytes(report);
      fclose(report);
    }
  }
}

} // namespace
