// Material tables of a reinforced-concrete set in the output list: the
// records written, and the rendered page against its reference image.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "material/stbmat_set.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/common/sketch_page_util.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// These indices are read under the set's rule generation. In generation 1 they are the entries
// named here; in generation 0 normalisation moves 9 to B25 and 4 to BSt 500.
enum { C30_37 = 9, B500B = 4, B500A = 3, GFK = 5, LATTICE = 6 };

class StbmatPrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    Install_Zek_Stdio_Table();
    Init_Stbmat_Set(&set);
    stream = tmpfile();
    ASSERT_NE(stream, nullptr);
  }
  void TearDown() override {
    Free_Stbmat_Set(&set);
    // gtest runs TearDown even when the assertion in SetUp fails, so the stream can still be null
    // here.
    if (stream) fclose(stream);
  }
  // C30/37 with B500B and B500A, EN 1992-1-1, derived.
  void Make_Set(int generation, int steel_1, int steel_2) {
    // ASSERT_EQ leaves through a plain return, so this helper has to stay void. The arrays must
    // exist before their entries are filled, and the derivation comes last because it reads all of
    // them.
    ASSERT_EQ(0, Alloc_Stbmat_Set(&set, 1, 2));
    set.generation = generation;
    set.en_a = 1;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    set.xi = 0.45;
    set.concretes[0].class_index = C30_37;
    set.concretes[0].density = 2200;
    set.concretes[0].alpha = 0.85;
    set.steels[0].index = steel_1;
    set.steels[1].index = steel_2;
    Derive_Stbmat_Set(&set, 0);
  }
  std::string Bytes() { return Stream_Bytes(stream); }
  Stbmat_Set set;
  FILE *stream = nullptr;
};

// Every form is six characters wide so that the column stays aligned. Negative exponents give
// dashes and 100 gives the word; 99.99 is still printed as a number.
TEST(StbmatExponentText, Forms) {
  EXPECT_STREQ("  --- ", Format_Exponent_Text(-0.5));
  EXPECT_STREQ(" Block", Format_Exponent_Text(100));
  EXPECT_STREQ("  2.00", Format_Exponent_Text(2));
  EXPECT_STREQ("  1.59", Format_Exponent_Text(1.58954));
  EXPECT_STREQ(" 99.99", Format_Exponent_Text(99.99));
}

TEST_F(StbmatPrintTest, NothingButMarginsWithoutMaterials) {
  ASSERT_EQ(0, Alloc_Stbmat_Set(&set, 1, 1));
  // Index -1 marks an empty slot. With the extra steel at -1 too, no table has a row to show.
  set.concretes[0].class_index = -1;
  set.steels[0].index = -1;
  Print_Stbmat_Tables(stream, &set, -1, 0, 0, 1, 2.0f, 10.0f);
  FILE *expected = tmpfile();
  // The expected bytes come from the same list calls, so the test pins their order and arguments,
  // not their encoding.
  OLI_setMarginsChar(expected, 1, 2.0f, 10.0f, 0, 10.0f);
  OLI_resetMaxMargin(expected);
  OLI_reserveSpaceCM(expected, 3.5f);
  EXPECT_EQ(Stream_Bytes(expected), Bytes());
  fclose(expected);
}

TEST_F(StbmatPrintTest, ConcreteAndSteelValueLines) {
  Make_Set(1, B500B, B500A);
  Print_Stbmat_Tables(stream, &set, B500B, 1, 0, 0, 0.0f, 10.0f);
  const std::string list = Bytes();
  // name, f_ck, α, ε_c2, ε_c2u, n, E_cm, f_ctm
  EXPECT_NE(list.find(" C30/37   30.0 0.850 -2.00 -3.50  2.00  32836.6 2.896\n"), std::string::npos)
      << list;
  // name, f_yk, f_tk (1.05 f_yk before the design switch), ε_uk, E_s; the
  // extra steel equal to the first adds no row.
  EXPECT_NE(list.find(" B500B        500.0  525.0 25.00 200000.0\n"), std::string::npos);
  EXPECT_NE(list.find(" B500A        500.0  525.0 25.00 200000.0\n"), std::string::npos);
  // The search starts at the B500A row and so passes over the first B500B row; a hit would mean
  // that the extra steel had been listed again.
  EXPECT_EQ(list.find("B500B", list.find(" B500A ")), std::string::npos);
  EXPECT_EQ(list.find("Gitter"), std::string::npos);
}

TEST_F(StbmatPrintTest, NotesForGlassFibreAndLatticeGirder) {
  // The glass fibre is a steel of the set, the lattice girder comes in as the extra steel; each
  // has to bring its own note.
  Make_Set(1, GFK, B500A);
  Print_Stbmat_Tables(stream, &set, LATTICE, 1, 1, 0, 0.0f, 10.0f);
  const std::string list = Bytes();
  EXPECT_NE(list.find("GFK: "), std::string::npos);
  EXPECT_NE(list.find(" Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r"),
            std::string::npos);
  // The extra lattice girder gets a catalogue row: 420, 420, 25, 200000.
  EXPECT_NE(list.find(" Gitterträger 420.0  420.0 25.00 200000.0\n"), std::string::npos);
}

TEST_F(StbmatPrintTest, OldRulesTables) {
  // Under generation 0 index 4 becomes 2, BSt 500. Index 1 is BSt 420, and the extra steel 0
  // differs from both, so it adds the BSt 220/340 row.
  Make_Set(0, B500B, 1);
  Print_Stbmat_Tables(stream, &set, 0, 0, 0, 1, 0.0f, 10.0f);
  const std::string list = Bytes();
  // B25: β_WN 25, β_R 17.5, ε_b1 -2, n 2, E_b 30000; BSt 500 and BSt 420 by f_yd = f_yk.
  EXPECT_NE(list.find("  B25   25.0   17.5 -2.00    2.00  30000.0\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" BSt 500       500.0 210000.0\n"), std::string::npos);
  EXPECT_NE(list.find(" BSt 420       420.0 210000.0\n"), std::string::npos);
  EXPECT_NE(list.find(" BSt 220/340   220.0 210000.0\n"), std::string::npos);
}

TEST_F(StbmatPrintTest, GoldenPage) {
  Make_Set(1, B500B, B500A);
  set.concretes[0].lightweight = 0;
  const std::string list = Sketch_List("╬HBaustoffe╬r\nBeton und Betonstahl", [&](FILE *s) {
    // The heading's text block is closed before the tables write their own records to the same
    // stream.
    End_OLI_Text(s);
    Print_Stbmat_Tables(s, &set, 7, 1, 0, 1, 0.0f, 10.0f);
  });
  Expect_Closed_Finite_Records(list);
  // The list bytes and the rendered page have separate references, so a change in the rendering
  // alone shows up in the page comparison.
  Expect_Golden(list, "material/stbmat_tables.oli");
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "material/stbmat_tables_page_", 2), 1);
}

} // namespace
