// EN 1991 wind and snow tables: definitions and values read from small
// files of a private DATA and DRAM folder.
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec1.h"

namespace {

const char *const kDefinitions = "header line\n"
                                 "#TAB1\n"
                                 "Windzonen\n"
                                 "Staudruck\n"
                                 "10 20 30 40\n"
                                 "15 27 50 60\n"
                                 "2 3 WZ\n"
                                 "#TAB11\n"
                                 "not a table\n"
                                 "#TAB9\n"
                                 "Schnee\n"
                                 "Zonen\n"
                                 "0 0 0 0\n"
                                 "5 5 0 0\n"
                                 "1 2 SN\n";

const char *const kValues = "#NAD\n"
                            "EC-Standardparameter\n"
                            "1\n\n"
                            "~DATA\n"
                            "1 4 5\n\n"
                            "~TAB1\n"
                            "std-wind\n"
                            "  1.000  2.000\n  3.000  4.000\n  5.000  6.000\n\n"
                            "~TAB99\n"
                            " 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
                            "#NAD\n"
                            "Deutschland-Nord\n"
                            "7\n"
                            "~TAB9\n"
                            "de-snow\n"
                            " 2.5 3.5\n"
                            "#NAD\n"
                            "Deutschland\n"
                            "3\n"
                            "~TAB1\n"
                            "directly-after\n"
                            " 9 9 9 9 9 9\n"
                            "#NAD\n"
                            "Deutschland\n"
                            "4\n"
                            "~DATA\n"
                            "1 8 9\n";

class NadEc1Tables : public ::testing::Test {
protected:
  void SetUp() override {
    mkdir(data_.file("NAD").c_str(), 0755);
    Write_File_Bytes(data_.file("NAD/WUSL-Tabs.def"), kDefinitions);
    Write_File_Bytes(data_.file("NAD/WUSL-Tabs.val"), kValues);
    tables_ = NAD_EC1_Tables();
  }
  void TearDown() override { Free_NAD_EC1_Tables(&tables_); }

  Temp_Dir data_;
  Temp_Dir dram_;
  Scoped_Env data_env_{"DATA", data_.path().c_str()};
  Scoped_Env dram_env_{"DRAM", dram_.path().c_str()};
  NAD_EC1_Tables tables_;
};

TEST_F(NadEc1Tables, DefinitionsCreateTheTables) {
  tables_.list[3] = 5;
  ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 2);
  EXPECT_EQ(tables_.list[3], 0);
  const NAD_EC1_Table *t = tables_.tables[0];
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->title, "Windzonen");
  EXPECT_STREQ(t->subtitle, "Staudruck");
  EXPECT_STREQ(t->name, "WZ");
  EXPECT_EQ(t->columns, 2);
  EXPECT_EQ(t->rows, 3);
  EXPECT_EQ(t->loaded, 0);
  EXPECT_EQ(t->value_set_name, nullptr);
  EXPECT_EQ(t->layout1[2], 30);
  // The second group's position is relative to the first's.
  EXPECT_EQ(t->layout2[0], 5);
  EXPECT_EQ(t->layout2[1], 7);
  EXPECT_EQ(t->layout2[2], 50);
  for (int i = 0; i < 6; i++) EXPECT_EQ(t->values[i], 0.0);
  EXPECT_NE(tables_.tables[8], nullptr);
  for (int n : {2, 3, 4, 5, 6, 7, 8, 10}) EXPECT_EQ(tables_.tables[n - 1], nullptr) << n;

  // Read again: the tables are replaced, not leaked.
  EXPECT_EQ(Read_WUSL_Table_Definitions(&tables_), 2);
}

TEST_F(NadEc1Tables, StandardValuesAndList) {
  ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 2);
  Init_NAD_EC1_Standard(&tables_);
  EXPECT_EQ(tables_.selector, 1);
  EXPECT_EQ(tables_.count1, 4);
  EXPECT_EQ(tables_.count2, 5);
  const NAD_EC1_Table *t = tables_.tables[0];
  EXPECT_EQ(t->loaded, 1);
  EXPECT_STREQ(t->value_set_name, "std-wind");
  EXPECT_EQ(t->values[1], 2.0); // row after row
  EXPECT_EQ(t->values[5], 6.0);
  // k = 12: ten list entries are read.
  for (int i = 0; i < 10; i++) EXPECT_EQ(tables_.list[i], i + 1);
  EXPECT_EQ(tables_.tables[8]->loaded, 0);
}

TEST_F(NadEc1Tables, NamesMatchByPrefixAndTheFollowingSetIsSkipped) {
  ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 2);
  Load_NAD_EC1_Values(0, "Deutschland", &tables_);
  // "Deutschland-Nord" matches; the set right behind it is not examined,
  // the later "Deutschland" block is read as well.
  EXPECT_EQ(tables_.selector, 4);
  EXPECT_EQ(tables_.count1, 8);
  EXPECT_EQ(tables_.tables[0]->loaded, 0);
  const NAD_EC1_Table *snow = tables_.tables[8];
  EXPECT_EQ(snow->loaded, 1);
  EXPECT_STREQ(snow->value_set_name, "de-snow");
  EXPECT_EQ(snow->values[1], 3.5);

  // Variant 0 drops table 8, which does not exist: table 9 stays.
  Apply_NAD_EC1_Variant(&tables_, 0);
  EXPECT_EQ(tables_.selector, 1);
  EXPECT_EQ(snow->loaded, 1);
  Apply_NAD_EC1_Variant(&tables_, 1);
  EXPECT_EQ(tables_.selector, 2);
  EXPECT_EQ(snow->loaded, 0);
  EXPECT_EQ(snow->value_set_name, nullptr);
}

TEST_F(NadEc1Tables, UserSetsComeFromDramAndMissingFilesReadNothing) {
  ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 2);
  Load_NAD_EC1_Values(1, "Mein Satz", &tables_); // no file in DRAM yet
  EXPECT_EQ(tables_.tables[0]->loaded, 0);
  Write_File_Bytes(dram_.file("WUSL-NADs.def"),
                   "#NAD\nMein Satz\n2\n~TAB1\nmine\n 7 8 9\n"); // ends early
  Load_NAD_EC1_Values(1, "Mein Satz", &tables_);
  const NAD_EC1_Table *t = tables_.tables[0];
  EXPECT_EQ(tables_.selector, 2);
  EXPECT_EQ(t->loaded, 1);
  EXPECT_STREQ(t->value_set_name, "mine");
  EXPECT_EQ(t->values[2], 9.0);
  EXPECT_EQ(t->values[3], 0.0);

  // Without the definition file (or DATA) the tables stay as they are.
  Scoped_Env no_data("DATA", nullptr);
  EXPECT_EQ(Read_WUSL_Table_Definitions(&tables_), 0);
  EXPECT_EQ(tables_.tables[0], t);
  Init_NAD_EC1_Standard(&tables_);
  EXPECT_STREQ(t->value_set_name, "mine");
}

// A definition that ends behind its column and row counts has no values:
// the table is dropped, and a later "~TAB" block of it reads nothing.
TEST_F(NadEc1Tables, DefinitionCutShortIsDropped) {
  Write_File_Bytes(data_.file("NAD/WUSL-Tabs.def"),
                   "#TAB9\nSchnee\nZonen\n0 0 0 0\n5 5 0 0\n1 2 SN\n"
                   "#TAB1\nWind\nZonen\n0 0 0 0\n0 0 0 0\n2 3\n");
  Write_File_Bytes(data_.file("NAD/WUSL-Tabs.val"),
                   "#NAD\nEC-Standardparameter\n1\n~TAB1\nstd\n 1 2 3 4 5 6\n"
                   "~TAB9\nsn\n 7 8\n");
  EXPECT_EQ(Read_WUSL_Table_Definitions(&tables_), 1);
  EXPECT_EQ(tables_.tables[0], nullptr);
  ASSERT_NE(tables_.tables[8], nullptr);
  Init_NAD_EC1_Standard(&tables_);
  EXPECT_EQ(tables_.tables[8]->loaded, 1);
  EXPECT_EQ(tables_.tables[8]->values[1], 8.0);
}

// Sizes beyond what a table can hold refuse the whole file with a message;
// the largest accepted table is 42 columns by 100 rows.
TEST_F(NadEc1Tables, OversizedDefinitionsRefuseTheFile) {
  struct Case {
    const char *layout; // both layout lines
    const char *size;   // columns and rows
    int tables;         // tables read
    const char *message;
  };
  const Case cases[] = {
      {"0 0 0 0\n0 0 0 0", "42 100", 2, nullptr},
      {"0 0 0 0\n0 0 0 0", "-5 -7", 2, nullptr}, // negative: an empty table
      {"0 0 0 0\n0 0 0 0", "43 1", 0, "mehr als 42 Spalten"},
      {"0 0 0 0\n0 0 0 0", "1 101", 0, "mehr als 100 Zeilen"},
      {"0 0 0 0\n0 0 0 0", "1000000 80000", 0, "Spalten"}, // 80 GB of values
      {"0 0 0 0\n0 0 0 0", "65536 65536", 0, "Spalten"},   // product beyond an int
      {"0 0 0 0\n0 0 0 0", "99999999999 1", 0, "Spalten"}, // count beyond an int
      {"2147483647 0 0 0\n-2147483648 0 0 0", "1 1", 0, "Layoutwert"},
      {"0 -2147483648 0 0\n0 2147483647 0 0", "1 1", 0, "Layoutwert"},
      {"-2147483648 0 0 0\n-2147483648 0 0 0", "1 1", 2, nullptr},
  };
  for (const Case &c : cases) {
    std::string definitions = std::string("#TAB9\nSchnee\nZonen\n0 0 0 0\n5 5 0 0\n1 2 SN\n") +
                              "#TAB1\nWind\nZonen\n" + c.layout + "\n" + c.size + " WZ\n";
    Write_File_Bytes(data_.file("NAD/WUSL-Tabs.def"), definitions);
    testing::internal::CaptureStdout();
    int read = Read_WUSL_Table_Definitions(&tables_);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(read, c.tables) << c.size;
    if (c.message) {
      EXPECT_NE(out.find("Fehler in Read_WUSL_Table_Definitions: Tabelle 1"), std::string::npos)
          << out;
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
      for (const NAD_EC1_Table *t : tables_.tables) EXPECT_EQ(t, nullptr) << c.size;
    } else {
      EXPECT_EQ(out, "");
      ASSERT_NE(tables_.tables[0], nullptr) << c.size;
      EXPECT_EQ(tables_.tables[0]->layout2[0], 0) << c.layout;
    }
  }
  // The largest table takes all of its values.
  Write_File_Bytes(data_.file("NAD/WUSL-Tabs.def"),
                   "#TAB1\nWind\nZonen\n0 0 0 0\n0 0 0 0\n42 100 WZ\n");
  std::string values = "#NAD\nEC-Standardparameter\n1\n~TAB1\nstd\n";
  for (int i = 1; i <= 4200; i++) values += " " + std::to_string(i) + (i % 42 ? "" : "\n");
  Write_File_Bytes(data_.file("NAD/WUSL-Tabs.val"), values);
  ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 1);
  Init_NAD_EC1_Standard(&tables_);
  EXPECT_EQ(tables_.tables[0]->values[0], 1.0);
  EXPECT_EQ(tables_.tables[0]->values[4199], 4200.0);
}

// A value that is not a finite number ends the values of the table; it is
// not stored, the values before it stay.
TEST_F(NadEc1Tables, NonFiniteValuesEndTheTable) {
  for (const char *bad : {"nan", "-inf", "infinity", "1e999"}) {
    ASSERT_EQ(Read_WUSL_Table_Definitions(&tables_), 2);
    Write_File_Bytes(data_.file("NAD/WUSL-Tabs.val"), std::string("#NAD\nEC-Standardparameter\n1\n"
                                                                  "~TAB1\nstd\n 1.5 ") +
                                                          bad + " 3 4 5 6\n~DATA\n1 7 8\n");
    Init_NAD_EC1_Standard(&tables_);
    const NAD_EC1_Table *t = tables_.tables[0];
    EXPECT_EQ(t->loaded, 1) << bad;
    EXPECT_EQ(t->values[0], 1.5) << bad;
    for (int i = 1; i < 6; i++) EXPECT_EQ(t->values[i], 0.0) << bad << " " << i;
    // The block goes on behind the values.
    EXPECT_EQ(tables_.count1, 7) << bad;
  }
}

} // namespace
