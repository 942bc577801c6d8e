// Value blocks of the EN 1991 wind and snow tables in the user file, read
// back by the values reader; comparison and copy of two table records.
#include <cstring>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec1.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"

namespace {

// Table 1: 2 columns, 2 rows; table 3: 3 columns, 1 row; table 9: 1 x 1.
const char *const kDefinitions = "#TAB1\nWind\nZonen\n0 0 0 0\n0 0 0 0\n2 2 WZ\n"
                                 "#TAB3\nSchnee\nZonen\n0 0 0 0\n0 0 0 0\n3 1 SZ\n"
                                 "#TAB9\nGelaende\nKategorien\n0 0 0 0\n0 0 0 0\n1 1 GK\n";

const char *const kFirstBlock = "#NAD\n"
                                "Nordsee\n"
                                "2\n\n"
                                "~DATA\n"
                                "1 4 5\n\n"
                                "~TAB1\n"
                                "Werte 2024\n"
                                "  1.235 -0.500\n"
                                " 12.346  0.000\n"
                                "\n"
                                "~TAB3\n"
                                "\n"
                                "  0.650  1.100 123.457\n"
                                "\n"
                                "~TAB99\n"
                                " 10 0 1 2 3 4 5 6 7 8 9 10\n\n";

// Gives each test its own DATA folder with the table definitions, its own DRAM folder for the user
// file, and a record filled with known values.
class NadEc1Values : public ::testing::Test {
protected:
  void SetUp() override {
    mkdir(data_.file("NAD").c_str(), 0755);
    Write_File_Bytes(data_.file("NAD/WUSL-Tabs.def"), kDefinitions);
    // The definitions must be read first, because they create the tables that Fill and the lines
    // below dereference. A failed ASSERT here ends SetUp and the test body is not run.
    ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 3);
    tables_.selector = 2;
    tables_.count1 = 4;
    tables_.count2 = 5;
    for (int i = 0; i < NAD_EC1_TABLES; i++) tables_.list[i] = i + 1;
    // Inputs with more than three decimals, so that rounding on writing shows: 12.3456 becomes
    // 12.346. The negative value and the zero check sign and padding.
    const double wind[4] = {1.23456, -0.5, 12.3456, 0.0};
    const double snow[3] = {0.65, 1.1, 123.4567};
    Fill(1, wind, "Werte 2024");
    Fill(3, snow, nullptr);
    // Table 9 holds numbers but no values of a set: it is not written.
    tables_.tables[8]->values[0] = 9.0;
  }
  void TearDown() override {
    // The fault point is a global that outlives the fixture, so a value left set would make saves
    // in later tests fail.
    Save_Fault_Point = SAVE_FAULT_NONE;
    Free_NAD_EC1_Tables(&tables_);
  }

  // Here n counts from 1, while the slots count from 0. The array must hold columns * rows
  // numbers, row after row. The set name is a heap copy owned by the table; with a null comment
  // the name is left as it is.
  void Fill(int n, const double *values, const char *comment) {
    NAD_EC1_Table *t = tables_.tables[n - 1];
    for (int i = 0; i < t->columns * t->rows; i++) t->values[i] = values[i];
    t->loaded = 1;
    if (comment) t->value_set_name = Zek_Strdup(__FILE__, __LINE__, "test", comment);
  }

  // The set as the values reader gives it back, from fresh tables.
  NAD_EC1_Tables Read_Back(const char *name) {
    // The definitions come before the values, since a value block can only fill a table that
    // exists. The result is returned by value with its pointers, so the caller has to release it
    // with Free_NAD_EC1_Tables.
    NAD_EC1_Tables t = NAD_EC1_Tables();
    Read_WUSL_Table_Definitions(&t);
    // The 1 selects the user file in DRAM. Names match by prefix, so two sets in one test need
    // names of which neither begins with the other.
    Load_NAD_EC1_Values(1, name, &t);
    return t;
  }

  // Built from dram_ and not from the environment, so it still names the fixture's file while a
  // test points DRAM elsewhere.
  std::string User_File() const { return dram_.file("WUSL-NADs.def"); }

  // The folders must be declared before the Scoped_Env members, whose initializers take their
  // paths.
  Temp_Dir data_;
  Temp_Dir dram_;
  Scoped_Env data_env_{"DATA", data_.path().c_str()};
  Scoped_Env dram_env_{"DRAM", dram_.path().c_str()};
  NAD_EC1_Tables tables_ = NAD_EC1_Tables();
};

TEST_F(NadEc1Values, BlockBytesAndRoundTrip) {
  ASSERT_EQ(Write_NAD_EC1_Values(0, "Nordsee", &tables_), 0);
  EXPECT_EQ(Read_File_Bytes(User_File()), kFirstBlock);

  NAD_EC1_Tables back = Read_Back("Nordsee");
  EXPECT_EQ(back.selector, 2);
  EXPECT_EQ(back.count1, 4);
  EXPECT_EQ(back.count2, 5);
  for (int i = 0; i < NAD_EC1_TABLES; i++) EXPECT_EQ(back.list[i], i + 1);
  for (int n : {1, 3}) {
    const NAD_EC1_Table *a = tables_.tables[n - 1], *b = back.tables[n - 1];
    EXPECT_EQ(b->loaded, 1) << n;
    // Half a unit of the third decimal is the largest rounding error: 1.23456 against 1.235
    // differs by 0.00044.
    for (int i = 0; i < a->columns * a->rows; i++)
      EXPECT_NEAR(b->values[i], a->values[i], 0.0005) << n << " " << i;
  }
  EXPECT_STREQ(back.tables[0]->value_set_name, "Werte 2024");
  EXPECT_EQ(back.tables[8]->loaded, 0);
  // The fixture's table 9 holds 9.0 but is not marked as loaded, so that number must not reach the
  // file.
  EXPECT_EQ(back.tables[8]->values[0], 0.0);
  // The file keeps three decimals: 1.23456 came back as 1.235.
  EXPECT_EQ(Compare_NAD_EC1_Tables(&tables_, &back), 1);
  // Takes over the rounded numbers, because the rounding error of 0.00044 exceeds the 0.0001 that
  // Compare_NAD_EC1_Tables tolerates. The remaining values have at most three decimals and already
  // agree.
  tables_.tables[0]->values[0] = 1.235;
  tables_.tables[0]->values[2] = 12.346;
  tables_.tables[2]->values[2] = 123.457;
  tables_.tables[8]->loaded = 1; // values on one side only
  EXPECT_EQ(Compare_NAD_EC1_Tables(&tables_, &back), 1);
  // The 9.0 against 0.0 in table 9 is still there, but it no longer counts once neither side is
  // marked as loaded.
  tables_.tables[8]->loaded = 0;
  EXPECT_EQ(Compare_NAD_EC1_Tables(&tables_, &back), 0);
  Free_NAD_EC1_Tables(&back);
}

TEST_F(NadEc1Values, AppendKeepsTheOldBlocks) {
  // Appending to no file writes the block alone.
  ASSERT_EQ(Write_NAD_EC1_Values(1, "Nordsee", &tables_), 0);
  EXPECT_EQ(Read_File_Bytes(User_File()), kFirstBlock);

  // Changes one value and the selector so that the two blocks can be told apart after reading.
  tables_.tables[0]->values[0] = 7.0;
  tables_.selector = 1;
  ASSERT_EQ(Write_NAD_EC1_Values(1, "Ostsee", &tables_), 0);
  const std::string both = Read_File_Bytes(User_File());
  ASSERT_EQ(both.compare(0, std::strlen(kFirstBlock), kFirstBlock), 0);
  // The 16 characters run up to the tilde of the first section, so the new block starts directly
  // behind the old one.
  EXPECT_EQ(both.compare(std::strlen(kFirstBlock), 16, "#NAD\nOstsee\n1\n\n~"), 0);

  NAD_EC1_Tables north = Read_Back("Nordsee"), east = Read_Back("Ostsee");
  EXPECT_NEAR(north.tables[0]->values[0], 1.235, 1e-9);
  EXPECT_EQ(north.selector, 2);
  EXPECT_NEAR(east.tables[0]->values[0], 7.0, 1e-9);
  EXPECT_EQ(east.selector, 1);
  Free_NAD_EC1_Tables(&north);
  Free_NAD_EC1_Tables(&east);

  // Without append the file holds the one block.
  ASSERT_EQ(Write_NAD_EC1_Values(0, "Ostsee", &tables_), 0);
  EXPECT_EQ(Read_File_Bytes(User_File()).compare(0, 12, "#NAD\nOstsee\n"), 0);
  EXPECT_EQ(Read_File_Bytes(User_File()).find("Nordsee"), std::string::npos);
}

TEST_F(NadEc1Values, AppendBehindALastLineWithoutEnd) {
  Write_File_Bytes(User_File(), "#NAD\nAlt\n1\n~TAB99\n 10 0 1 1 1 1 1 1 1 1 1 1");
  ASSERT_EQ(Write_NAD_EC1_Values(1, "Nordsee", &tables_), 0);
  // The writer has to supply the missing line end. Otherwise #NAD would stand behind the last
  // number and not at the start of a line.
  EXPECT_EQ(Read_File_Bytes(User_File()),
            std::string("#NAD\nAlt\n1\n~TAB99\n 10 0 1 1 1 1 1 1 1 1 1 1\n") + kFirstBlock);
  NAD_EC1_Tables back = Read_Back("Nordsee");
  EXPECT_EQ(back.tables[0]->loaded, 1);
  Free_NAD_EC1_Tables(&back);
}

TEST_F(NadEc1Values, FailuresReturnMinusOneAndKeepTheOldFile) {
  const std::string old = "#NAD\nAlt\n1\n";
  Write_File_Bytes(User_File(), old);
  // Replacing and appending must both leave the old bytes untouched when the save fails at either
  // step.
  for (int append : {0, 1}) {
    Save_Fault_Point = SAVE_FAULT_RENAME;
    EXPECT_EQ(Write_NAD_EC1_Values(append, "Nordsee", &tables_), -1) << append;
    Save_Fault_Point = SAVE_FAULT_FSYNC;
    EXPECT_EQ(Write_NAD_EC1_Values(append, "Nordsee", &tables_), -1) << append;
    Save_Fault_Point = SAVE_FAULT_NONE;
    EXPECT_EQ(Read_File_Bytes(User_File()), old);
  }
  EXPECT_EQ(Write_NAD_EC1_Values(0, nullptr, &tables_), -1);
  EXPECT_EQ(Write_NAD_EC1_Values(0, "Nordsee", nullptr), -1);
  {
    // The override lasts to the end of the braces, so the next case starts from the fixture's DRAM
    // again.
    const Scoped_Env no_dram("DRAM", nullptr);
    EXPECT_EQ(Write_NAD_EC1_Values(0, "Nordsee", &tables_), -1);
  }
  {
    // The folder does not exist, and neither mode may create it.
    const Scoped_Env lost("DRAM", dram_.file("fehlt").c_str());
    EXPECT_EQ(Write_NAD_EC1_Values(0, "Nordsee", &tables_), -1);
    EXPECT_EQ(Write_NAD_EC1_Values(1, "Nordsee", &tables_), -1);
  }
  // A folder in the file's place is neither read nor replaced.
  mkdir(dram_.file("sub").c_str(), 0755);
  mkdir(dram_.file("sub/WUSL-NADs.def").c_str(), 0755);
  const Scoped_Env sub("DRAM", dram_.file("sub").c_str());
  EXPECT_EQ(Write_NAD_EC1_Values(0, "Nordsee", &tables_), -1);
  EXPECT_EQ(Write_NAD_EC1_Values(1, "Nordsee", &tables_), -1);
}

TEST(NadEc1TablesWriter, NullFileOrRecord) {
  NAD_EC1_Tables t = NAD_EC1_Tables();
  EXPECT_EQ(Write_NAD_EC1_Tables(nullptr, &t), -1);
  FILE *f = tmpfile();
  EXPECT_EQ(Write_NAD_EC1_Tables(f, nullptr), -1);
  // Success is a positive number here, whereas Write_NAD_EC1_Values reports it as 0.
  EXPECT_GT(Write_NAD_EC1_Tables(f, &t), 0);
  // A record without tables still yields the ~DATA and ~TAB99 sections. Nothing stands before
  // them, so the refused call with the null record wrote nothing.
  EXPECT_EQ(Stream_Bytes(f), "~DATA\n1 0 0\n\n~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 0\n\n");
  fclose(f);
}

// ---- Compare and copy on hand-made records --------------------------------

NAD_EC1_Table *Make_Table(int columns, int rows, double first) {
  NAD_EC1_Table *t =
      static_cast<NAD_EC1_Table *>(Zek_Calloc(__FILE__, __LINE__, "test", 1, sizeof *t));
  t->columns = columns;
  t->rows = rows;
  t->values =
      static_cast<double *>(Zek_Calloc(__FILE__, __LINE__, "test", columns * rows, sizeof(double)));
  // Counts up from first: a table of 2 columns and 3 rows starting at 1.0 holds 1 to 6, so
  // values[5] is 6.0.
  for (int i = 0; i < columns * rows; i++) t->values[i] = first + i;
  t->loaded = 1;
  t->value_set_name = Zek_Strdup(__FILE__, __LINE__, "test", "Satz");
  return t;
}

// Two records with equal contents but separate allocations, so a change to one never shows in the
// other.
struct Two_Records {
  NAD_EC1_Tables a = NAD_EC1_Tables(), b = NAD_EC1_Tables();
  Two_Records() {
    for (NAD_EC1_Tables *t : {&a, &b}) {
      t->tables[0] = Make_Table(2, 3, 1.0);
      t->tables[4] = Make_Table(1, 2, 5.0);
      for (int i = 0; i < NAD_EC1_TABLES; i++) t->list[i] = i;
      t->count1 = t->count2 = 2;
    }
  }
  // Also releases tables that a test put in after emptying a record, so tests need no cleanup of
  // their own.
  ~Two_Records() {
    Free_NAD_EC1_Tables(&a);
    Free_NAD_EC1_Tables(&b);
  }
};

TEST(NadEc1Compare, Cases) {
  struct Case {
    const char *what;
    void (*change)(NAD_EC1_Tables *b);
    // 0 and 1 are results of the comparison. 2 is only a marker for the case that the loop handles
    // in two steps.
    int expected;
  };
  const Case cases[] = {
      {"equal", [](NAD_EC1_Tables *) {}, 0},
      {"selector", [](NAD_EC1_Tables *b) { b->selector = 2; }, 0},
      {"value within 0.0001", [](NAD_EC1_Tables *b) { b->tables[0]->values[5] += 0.00009; }, 0},
      {"value beyond 0.0001", [](NAD_EC1_Tables *b) { b->tables[0]->values[5] += 0.0002; }, 1},
      {"set comment", [](NAD_EC1_Tables *b) { b->tables[0]->value_set_name[0] = 'X'; }, 0},
      {"values flag of b", [](NAD_EC1_Tables *b) { b->tables[4]->loaded = 0; }, 1},
      {"neither has values",
       [](NAD_EC1_Tables *b) {
         b->tables[4]->loaded = 0;
         b->tables[4]->values[0] = 99;
       },
       2},
      {"table missing in b",
       [](NAD_EC1_Tables *b) {
         // Leaves table 1 in a only. Equality is still expected, so a table that one record lacks
         // is no difference, and the freeing must not touch the list and the counts.
         Free_NAD_EC1_Tables(b);
         b->tables[4] = Make_Table(1, 2, 5.0);
       },
       0},
      {"other shape",
       [](NAD_EC1_Tables *b) {
         Free_NAD_EC1_Tables(b);
         // The four values equal the first four of the 2 by 3 table, so the shape alone makes the
         // difference.
         b->tables[0] = Make_Table(2, 2, 1.0);
         b->tables[4] = Make_Table(1, 2, 5.0);
       },
       1},
      {"last list entry", [](NAD_EC1_Tables *b) { b->list[9] = 0; }, 1},
      {"first count", [](NAD_EC1_Tables *b) { b->count1 = 1; }, 1},
      {"second count", [](NAD_EC1_Tables *b) { b->count2 = 1; }, 1},
  };
  for (const Case &c : cases) {
    // A new pair for each case keeps earlier changes out of later ones.
    Two_Records r;
    c.change(&r.b);
    if (c.expected == 2) {
      // Table 5 of a loses its values too: both without values are equal.
      EXPECT_EQ(Compare_NAD_EC1_Tables(&r.a, &r.b), 1) << c.what;
      // Now the 99 in b stands against 5.0 in a, but without the loaded flag neither is compared.
      r.a.tables[4]->loaded = 0;
      EXPECT_EQ(Compare_NAD_EC1_Tables(&r.a, &r.b), 0) << c.what;
      continue;
    }
    EXPECT_EQ(Compare_NAD_EC1_Tables(&r.a, &r.b), c.expected) << c.what;
    EXPECT_EQ(Compare_NAD_EC1_Tables(&r.b, &r.a), c.expected) << c.what << " reversed";
  }
}

TEST(NadEc1Copy, ValuesListCountsButNotTheSelector) {
  Two_Records r;
  NAD_EC1_Tables &dst = r.a, &src = r.b;
  for (int i = 0; i < 6; i++) src.tables[0]->values[i] = 10.0 * i;
  src.tables[4]->loaded = 0;
  src.list[3] = 33;
  src.count1 = 7;
  src.count2 = 8;
  src.selector = 2;
  dst.selector = 1;
  // A destination table whose slot the source lacks loses its values.
  dst.tables[6] = Make_Table(1, 1, 3.0);

  EXPECT_EQ(Copy_NAD_EC1_Tables(&dst, nullptr), 0);
  EXPECT_EQ(Copy_NAD_EC1_Tables(nullptr, &src), 0);
  // Still the value from Two_Records, so the calls with a null argument changed nothing here.
  EXPECT_EQ(dst.count1, 2);
  EXPECT_EQ(Copy_NAD_EC1_Tables(&dst, &src), 1);

  EXPECT_EQ(dst.tables[0]->loaded, 1);
  // The copy gets a fixed name and not the source's "Satz".
  EXPECT_STREQ(dst.tables[0]->value_set_name, "benutzerdefiniert, editierbar");
  EXPECT_EQ(dst.tables[0]->values[5], 50.0);
  EXPECT_EQ(dst.tables[4]->loaded, 0);
  EXPECT_EQ(dst.tables[6]->loaded, 0);
  EXPECT_EQ(dst.list[3], 33);
  EXPECT_EQ(dst.count1, 7);
  EXPECT_EQ(dst.count2, 8);
  EXPECT_EQ(dst.selector, 1);
  // Equal although the selectors differ and table 7 exists in dst only, as neither enters the
  // comparison.
  EXPECT_EQ(Compare_NAD_EC1_Tables(&dst, &src), 0);
}

TEST(NadEc1Copy, SourceOfAnotherShapeGivesNoValues) {
  Two_Records r;
  Free_NAD_EC1_Tables(&r.b);
  r.b.tables[0] = Make_Table(1, 1, 4.0); // smaller than the destination's 2 x 3
  // A shape mismatch is not a failure of the copy: it returns 1 and the table merely loses its
  // loaded flag, while its numbers and name stay.
  EXPECT_EQ(Copy_NAD_EC1_Tables(&r.a, &r.b), 1);
  EXPECT_EQ(r.a.tables[0]->loaded, 0);
  EXPECT_EQ(r.a.tables[0]->values[5], 6.0);
  EXPECT_STREQ(r.a.tables[0]->value_set_name, "Satz");
}

} // namespace
