// Output entries per Eurocode and the dispatch of the national-annex tables.
#include <string>

#include <gtest/gtest.h>

#include "tests/nad/nad_table_fixture.h"

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_output_dispatch.h"
#include "nad/nad_sets.h"

namespace {

// Every cited entry counts: EN 1990, 1992, 1993, 1995, 1996, 1999.
TEST(NadOutputEntries, CountsPerEurocode) {
  EXPECT_EQ(Count_EC0_NAD_Entries(), 4);
  EXPECT_EQ(Count_EC2_NAD_Entries(), 16);
  EXPECT_EQ(Count_EC3_NAD_Entries(), 4);
  EXPECT_EQ(Count_EC5_NAD_Entries(), 4);
  EXPECT_EQ(Count_EC6_NAD_Entries(), 0);
  EXPECT_EQ(Count_EC9_NAD_Entries(), 2);
}

class NadOutputDispatchTest : public NAD_Table_Test {};

// EN 1992, 1993, 1995 and 1999 in this order; EN 1996 has no entries.
TEST_F(NadOutputDispatchTest, ParameterTablesInEurocodeOrder) {
  const std::string text = Output(Write_NAD_Parameter_Tables);
  const char *const titles[] = {" EN 1992-1-1 ", " EN 1993-1-1 ", " EN 1995-1-1 ", " EN 1999-1-1 "};
  // Each title is searched from the start of the text, so its first occurrence counts, and it must
  // stand strictly behind the one before. As last begins at 0, the first title may not open the
  // text either.
  size_t last = 0;
  for (const char *title : titles) {
    const size_t at = text.find(title);
    ASSERT_NE(at, std::string::npos) << title << "\n" << Show_Bytes(text);
    EXPECT_GT(at, last) << title;
    last = at;
  }
  // Searched without the blanks of the titles above, so that EN 1996 may not occur anywhere in the
  // text, not even outside a title.
  EXPECT_EQ(text.find("EN 1996"), std::string::npos);
}

TEST_F(NadOutputDispatchTest, LoadFactorTablesAndMissingDocument) {
  // Both writers answer a null document with 0; they are called directly here, not through Output.
  EXPECT_EQ(Write_NAD_Parameter_Tables(nullptr), 0);
  EXPECT_EQ(Write_NAD_Load_Factor_Tables(nullptr), 0);
  const std::string load_factors = Output(Write_NAD_Load_Factor_Tables);
  EXPECT_NE(load_factors.find("EN 1990"), std::string::npos) << Show_Bytes(load_factors);
}

} // namespace
