// Further catalogue routines: the active code, the record getters of the
// active set, the country flags and the "DIN 1055-(4+5)" wind and snow values.
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_catalogue.h"
#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"

namespace {

const std::string Generated_Data = std::string(TRELIX_ENV_DIR) + "/DATA";

std::string Set_File_Text(const NAD_Set *set) {
  FILE *stream = tmpfile();
  Write_NAD_File(stream, set);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// A private DATA and DRAM: DATA\NAD holds the set files the test writes.
class NadCatalogue : public ::testing::Test {
protected:
  void SetUp() override {
    mkdir(data.file("NAD").c_str(), 0700);
    mkdir(dram.file("NADS").c_str(), 0700);
    Reset_NAD_Module();
  }
  void TearDown() override {
    NAD_Trace_Switch = 0;
    Reset_NAD_Module();
  }
  // DATA\NAD\Deutschland.NAD with code 18 and EN 1990, EN 1995 and EN 1996
  // values off their standard ones.
  void Write_German_Set() {
    NAD_Set *set = new NAD_Set();
    Reset_NAD_Set_Standard(set);
    set->header.code = 18;
    strcpy(set->header.name, "Deutschland");
    set->ec0.value[0] = 1.40;
    set->ec5.gamma_M_solid = 1.25;
    set->ec6.gamma_M_persistent = 1.7;
    Write_File_Bytes(data.file("NAD/Deutschland.NAD"), Set_File_Text(set));
    Free_NAD_EC1_Tables(&set->ec1);
    delete set;
  }
  Temp_Dir data, dram, exec;
  Scoped_Env data_env{"DATA", data.path().c_str()};
  Scoped_Env dram_env{"DRAM", dram.path().c_str()};
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
};

TEST_F(NadCatalogue, ActiveCodeWithoutActiveSetChoosesGermanyAndTraces) {
  Write_German_Set();
  NAD_Trace_Switch = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Get_Active_NAD_Code(), 18);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nSET: Preparing Deutschland ...\n");
  EXPECT_STREQ(Active_NAD_Name, "Deutschland");
  EXPECT_DOUBLE_EQ(Active_NAD_Set.ec0.value[0], 1.40);
  // Once a set is active nothing is chosen again.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Set_Active_NAD("EC-Standardparameter"), 0);
  EXPECT_EQ(Get_Active_NAD_Code(), 19);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(NadCatalogue, GettersHandOutTheRecordsOfTheLoadedSet) {
  Write_German_Set();
  NAD_EC0_Record *ec0 = Get_NAD_EC0_Record();
  EXPECT_EQ(ec0, &Active_NAD_Set.ec0);
  EXPECT_DOUBLE_EQ(ec0->value[0], 1.40);
  EXPECT_DOUBLE_EQ(Get_NAD_EC5_Record()->gamma_M_solid, 1.25);
  EXPECT_DOUBLE_EQ(Get_NAD_EC6_Record()->gamma_M_persistent, 1.7);
  EXPECT_EQ(Get_NAD_EC1_Tables(), &Active_NAD_Set.ec1);
  EXPECT_EQ(Active_NAD_Set.header.code, 18);
}

TEST_F(NadCatalogue, GetterBeforeAnyLoadFillsStandardValuesOnce) {
  // No set file: the activation leaves the standard values, named "EC-Standard".
  NAD_EC6_Record *ec6 = Get_NAD_EC6_Record();
  EXPECT_STREQ(Active_NAD_Set.header.name, "EC-Standard");
  EXPECT_EQ(Active_NAD_Set.header.code, 19);
  EXPECT_DOUBLE_EQ(ec6->gamma_M_persistent, 1.5);
  EXPECT_DOUBLE_EQ(Get_NAD_EC0_Record()->value[0], 1.35); // gamma_G,sup persistent
  EXPECT_DOUBLE_EQ(Get_NAD_EC5_Record()->gamma_M_solid, 1.3);
  // An edit survives the next calls: they do not initialise again.
  ec6->gamma_M_persistent = 2.0;
  Get_NAD_EC0_Record()->value[0] = 1.1;
  EXPECT_EQ(Get_NAD_EC6_Record(), ec6);
  EXPECT_DOUBLE_EQ(Get_NAD_EC6_Record()->gamma_M_persistent, 2.0);
  EXPECT_DOUBLE_EQ(Get_NAD_EC0_Record()->value[0], 1.1);
  EXPECT_NE(Get_NAD_EC1_Tables(), nullptr);
  EXPECT_DOUBLE_EQ(Get_NAD_EC6_Record()->gamma_M_persistent, 2.0);
}

TEST_F(NadCatalogue, Din1055ValuesFillTheActiveTables) {
  ASSERT_TRUE(Write_File_Bytes(data.file("NAD/WUSL-Tabs.def"),
                               "Tabellen\n#TAB1\nWindzonen\nStaudruck\n10 20 30 40\n15 27 50 60\n"
                               "2 2 WZ\n"));
  EXPECT_EQ(Load_DIN_1055_Wind_Snow_Values(), 0); // no value file yet
  ASSERT_TRUE(Write_File_Bytes(data.file("NAD/WUSL-Tabs.val"),
                               "#NAD\nEC-Standardparameter\n1\n~TAB1\nstd\n 1 2 3 4\n"
                               "#NAD\nDIN 1055-(4+5)\n2\n~TAB1\nalt\n 0.5 0.65 0.8 0.95\n"));
  EXPECT_EQ(Get_Active_NAD_Code(), 18);
  const NAD_EC1_Table *wind = Active_NAD_Set.ec1.tables[0];
  ASSERT_NE(wind, nullptr);
  EXPECT_DOUBLE_EQ(wind->values[1], 2.0);
  EXPECT_EQ(Load_DIN_1055_Wind_Snow_Values(), 1);
  EXPECT_EQ(Active_NAD_Set.ec1.selector, 2);
  EXPECT_STREQ(wind->value_set_name, "alt");
  EXPECT_DOUBLE_EQ(wind->values[1], 0.65);
  EXPECT_DOUBLE_EQ(wind->values[3], 0.95);
}

// The flags drawn into the headless frame from the generated flag picture.
class NadFlags : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_NAD_Module();
  }
  void TearDown() override {
    Reset_NAD_Module();
    Modal_Test::TearDown();
  }
  Scoped_Env data_env{"DATA", Generated_Data.c_str()};
};

TEST_F(NadFlags, CodeChoosesTheFlagRow) {
  // Code 18: black, red and gold bands; code 19: the blue field.
  Draw_NAD_Code_Flag(18, 100, 100);
  EXPECT_EQ(Zek_Frame_Pixel(112, 103), 0x000000);
  EXPECT_EQ(Zek_Frame_Pixel(112, 109), 0xDD0000);
  EXPECT_EQ(Zek_Frame_Pixel(112, 115), 0xFFCE00);
  EXPECT_EQ(Zek_Frame_Pixel(112, 120), Zek_Frame_Pixel(112, 140)); // 19 rows high

  // The active code, without choosing a set; the forwarder alike.
  Active_NAD_Code = 19;
  Draw_NAD_Flag(200, 100);
  EXPECT_EQ(Zek_Frame_Pixel(203, 109), 0x003399);
  Draw_Active_NAD_Flag(300, 100);
  EXPECT_EQ(Frame_Region(300, 100, 324, 118), Frame_Region(200, 100, 224, 118));
  EXPECT_EQ(Active_NAD_Name, nullptr);
}

TEST_F(NadFlags, EuroFlagBeyondTheRowsShowsFlag17) {
  Draw_EuroFlag(10, 10, 35, 28, ZEK_DIB_COPY, 17);
  Draw_EuroFlag(50, 10, 75, 28, ZEK_DIB_COPY, 16);
  const std::string flag17 = Frame_Region(10, 10, 35, 28);
  ASSERT_NE(flag17, Frame_Region(50, 10, 75, 28));
  const int indices[] = {20, 21, 1000, -1};
  int x = 100;
  for (int index : indices) {
    Draw_EuroFlag(x, 10, x + 25, 28, ZEK_DIB_COPY, index);
    EXPECT_EQ(Frame_Region(x, 10, x + 25, 28), flag17) << index;
    x += 40;
  }
  // Index 19 is still a picture of its own, drawn by the mode.
  Draw_EuroFlag(300, 10, 325, 28, ZEK_DIB_COPY, 19);
  EXPECT_EQ(Zek_Frame_Pixel(303, 19), 0x003399);
  Draw_EuroFlag(400, 10, 451, 47, ZEK_DIB_STRETCH, 18);
  EXPECT_EQ(Zek_Frame_Pixel(425, 12), 0x000000);
  EXPECT_EQ(Zek_Frame_Pixel(425, 40), 0xFFCE00); // source row 15
}

TEST_F(NadFlags, NothingIsDrawnWithoutData) {
  const std::string before = Frame_Region(100, 100, 130, 125);
  Scoped_Env no_data("DATA", nullptr);
  Draw_NAD_Code_Flag(18, 100, 100);
  Draw_EuroFlag(100, 100, 125, 118, ZEK_DIB_COPY, 18);
  EXPECT_EQ(Frame_Region(100, 100, 130, 125), before);
}

} // namespace
