// Catalogue, activation and the sheets of the national-annex sets.
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "zeklib/zekmode.h"

namespace {

// A set file with the header line only: code, name and variant word.
std::string Set_File(int code, const std::string &name, int variant) {
  return "NAD/Version 1\n\n " + std::to_string(code) + " \xAE" + name + "\xAF " +
         std::to_string(variant) + "\n";
}

// DATA with the two built-in sets and a stray "Fremd.NAD", DRAM with an
// existing NADS folder and user sets, EXEC without the annex editor.
struct Nad_Env {
  Temp_Dir data, dram, exec;
  Scoped_Env data_env{"DATA", data.path().c_str()};
  Scoped_Env dram_env{"DRAM", dram.path().c_str()};
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Nad_Env() {
    mkdir(data.file("NAD").c_str(), 0700);
    mkdir(dram.file("NADS").c_str(), 0700);
    Write_File_Bytes(data.file("NAD/Standard.NAD"), Set_File(19, "EC-Standardparameter", 0));
    Write_File_Bytes(data.file("NAD/Deutschland.NAD"), Set_File(18, "Deutschland", 1));
    Write_File_Bytes(data.file("NAD/Fremd.NAD"), Set_File(5, "Fremd", 7));
  }
  void User_Set(int n, int code, const std::string &name, int variant) {
    Write_File_Bytes(dram.file("NADS/" + std::to_string(n) + ".NAD"),
                     Set_File(code, name, variant));
  }
};

// A joint data file with the given tail, open for reading.
FILE *Joint_File(const Temp_Dir &dir, const std::string &tail) {
  const std::string path = dir.file("joint.INP");
  Write_File_Bytes(path, "POSITION\n 1 2 3\n" + tail);
  return fopen(path.c_str(), "r");
}

class NadSets : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    Refresh_Mode = 0;
  }
  void TearDown() override {
    Reset_NAD_Module();
    Refresh_Mode = 0;
  }
  Nad_Env env;
};

TEST_F(NadSets, CatalogueHoldsBuiltInSetsThenUserSetsUpToFirstGap) {
  ASSERT_STREQ(Build_NAD_List(), "Deutschland");
  ASSERT_EQ(NAD_List.count, 2);
  EXPECT_STREQ(NAD_List.entry[0].name, "EC-Standardparameter");
  EXPECT_EQ(NAD_List.entry[0].code, 19);
  EXPECT_STREQ(NAD_List.entry[1].name, "Deutschland");
  EXPECT_EQ(NAD_List.entry[1].code, 18);

  env.User_Set(1, 3, "Frankreich", 0);
  env.User_Set(2, 8, "Meine Firma", 1);
  env.User_Set(4, 9, "Hinter der Lücke", 0);
  Build_NAD_List();
  ASSERT_EQ(NAD_List.count, 4);
  EXPECT_STREQ(NAD_List.entry[2].name, "Frankreich");
  EXPECT_EQ(NAD_List.entry[2].code, 3);
  EXPECT_EQ(NAD_List.entry[2].number, 1);
  EXPECT_STREQ(NAD_List.entry[3].name, "Meine Firma");
  EXPECT_EQ(NAD_List.entry[3].code, 8);
  EXPECT_EQ(NAD_List.entry[3].number, 2);
}

TEST_F(NadSets, CatalogueWithoutDramHasOnlyBuiltInSets) {
  env.User_Set(1, 3, "Frankreich", 0);
  Scoped_Env no_dram("DRAM", nullptr);
  EXPECT_EQ(Build_NAD_List(), nullptr);
  EXPECT_EQ(NAD_List.count, 2);
}

TEST_F(NadSets, ReadActivNadnameActivatesNamedUserSet) {
  env.User_Set(1, 3, "Frankreich", 0);
  env.User_Set(2, 8, "Meine Firma", 1);
  FILE *f = Joint_File(env.dram, "\n\nACTIV_NADNAME\n\xAEMeine Firma\xAF\n");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Read_ACTIV_NADNAME(f), 0);
  fclose(f);
  EXPECT_STREQ(Get_NAD_Name(), "Meine Firma");
  EXPECT_EQ(Active_NAD_Code, 8);
  EXPECT_STREQ(Get_NAD_Title(), "Meine Firma (benutzerdefiniert)");
  EXPECT_EQ(Active_NAD_Set.header.local, 1);
  EXPECT_EQ(Get_NAD_Variant(), 1);
}

TEST_F(NadSets, ReadActivNadnameWithoutBlockTakesDeutschland) {
  env.User_Set(1, 3, "Frankreich", 0);
  ASSERT_TRUE(Set_Active_NAD("Frankreich") == 0);
  // An empty name counts as no block.
  for (const char *tail : {"\n\nENDE\n", "\n\nACTIV_NADNAME\n\xAE\xAF\n"}) {
    Set_Active_NAD("Frankreich");
    FILE *f = Joint_File(env.dram, tail);
    ASSERT_NE(f, nullptr);
    Read_ACTIV_NADNAME(f);
    fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland") << tail;
    EXPECT_EQ(Active_NAD_Code, 18);
    EXPECT_STREQ(Get_NAD_Title(), "Deutschland");
  }
}

TEST_F(NadSets, UnmatchedNameIsNeverUsedAsFileName) {
  // "Fremd" exists as DATA\NAD\Fremd.NAD but is no set of the catalogue:
  // Deutschland (code 18, variant 1) must be loaded, not that file.
  Refresh_Mode = 1;
  FILE *f = Joint_File(env.dram, "\n\nACTIV_NADNAME\n\xAE"
                                 "Fremd\xAF\n");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Read_ACTIV_NADNAME(f), 0);
  fclose(f);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_EQ(Active_NAD_Code, 18);
  EXPECT_EQ(Active_NAD_Set.header.code, 18);
  EXPECT_EQ(Get_NAD_Variant(), 1);
}

TEST_F(NadSets, LocalDefinitionsSilentlyMeanDeutschland) {
  // No sheet may open here: there is no drawing surface and no script.
  EXPECT_EQ(Set_Active_NAD("lokale Definitionen"), 0);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

TEST_F(NadSets, SetActiveAcceptsTheActiveNameItself) {
  env.User_Set(1, 3, "Frankreich", 0);
  Set_Active_NAD("Frankreich");
  EXPECT_EQ(Set_Active_NAD(Get_NAD_Name()), 0);
  EXPECT_STREQ(Get_NAD_Name(), "Frankreich");
}

TEST_F(NadSets, WriteActivNadnameRoundTrip) {
  env.User_Set(1, 3, "Frankreich", 0);
  FILE *out = tmpfile();
  ASSERT_NE(out, nullptr);
  Write_NAD_Block(out);
  EXPECT_EQ(Stream_Bytes(out), "\n\nACTIV_NADNAME\n\xAE"
                               "Deutschland\xAF\n");
  fclose(out);

  Set_Active_NAD("Frankreich");
  const std::string path = env.dram.file("out.INP");
  out = fopen(path.c_str(), "w");
  fputs("POSITION\n", out);
  Write_ACTIV_NADNAME(out);
  fclose(out);
  Set_Active_NAD(nullptr);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  FILE *in = fopen(path.c_str(), "r");
  Read_ACTIV_NADNAME(in);
  fclose(in);
  EXPECT_STREQ(Get_NAD_Name(), "Frankreich");
}

TEST_F(NadSets, FirstGetterLoadsDeutschland) {
  EXPECT_NE(Get_NAD_EC3_Record(), nullptr);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_EQ(Active_NAD_Code, 18);
  EXPECT_EQ(Active_NAD_Set.header.code, 18);
  EXPECT_EQ(Get_NAD_Variant(), 1);
}

// The sheets, driven by an event script on the headless frame.
class NadSetsSheet : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_NAD_Module();
    Refresh_Mode = 0;
    env.User_Set(1, 3, "Frankreich", 0);
    env.User_Set(2, 8, "Meine Firma", 1);
  }
  void TearDown() override {
    Reset_NAD_Module();
    Refresh_Mode = 0;
    Modal_Test::TearDown();
  }
  Nad_Env env;
  // The selection sheet is centred on the 1024 x 768 screen: its list
  // area starts at (379, 300), rows 25 pixels apart from y = 5.
  static std::string Click_Row(int row) {
    return "click 430 " + std::to_string(300 + 5 + 25 * row + 10) + "\n";
  }
  static constexpr const char *CLICK_OK = "click 622 506\n";
  static constexpr const char *CLICK_BREAK = "click 388 506\n";
};

TEST_F(NadSetsSheet, ChooseSetAndConfirm) {
  Zek_Load_Event_Script_Text((Click_Row(3) + CLICK_OK).c_str());
  Show_NAD_Selection_Sheet();
  EXPECT_STREQ(Get_NAD_Name(), "Meine Firma");
  EXPECT_EQ(Active_NAD_Code, 8);
}

TEST_F(NadSetsSheet, CancelRestoresPreviousSet) {
  Set_Active_NAD("Frankreich");
  Zek_Load_Event_Script_Text((Click_Row(0) + CLICK_BREAK).c_str());
  Show_NAD_Selection_Sheet();
  EXPECT_STREQ(Get_NAD_Name(), "Frankreich");
  EXPECT_EQ(Active_NAD_Code, 3);
}

TEST_F(NadSetsSheet, MissingEditorLeavesSheetUsable) {
  // The editor's button in the head area; EXEC holds no editor, so the
  // start fails at once and the sheet goes on.
  Zek_Load_Event_Script_Text(
      (std::string("move 634 285\nclick 634 285\n") + Click_Row(2) + CLICK_OK).c_str());
  Show_NAD_Selection_Sheet();
  EXPECT_STREQ(Get_NAD_Name(), "Frankreich");
  EXPECT_EQ(NAD_List.count, 4);
}

TEST_F(NadSetsSheet, EditorGetsActiveNameAndItsNewSetAppears) {
  // A stand-in editor records its arguments and adds the user set 3.
  const std::string editor = env.exec.file("Quillon");
  Write_File_Bytes(editor, "#!/bin/sh\necho \"$1\" > \"" + env.exec.file("args") +
                               "\"\nprintf 'NAD/Version 1\\n\\n 4 \\256Neu\\257 0\\n' > \"" +
                               env.dram.file("NADS/3.NAD") + "\"\n");
  chmod(editor.c_str(), 0700);
  Set_Active_NAD("Meine Firma");
  Zek_Load_Event_Script_Text(
      (std::string("move 634 285\nclick 634 285\n") + Click_Row(4) + CLICK_OK).c_str());
  Show_NAD_Selection_Sheet();
  EXPECT_EQ(Read_File_Bytes(env.exec.file("args")), "Meine Firma\n");
  ASSERT_EQ(NAD_List.count, 5);
  EXPECT_STREQ(Get_NAD_Name(), "Neu");
  EXPECT_EQ(Active_NAD_Code, 4);
}

TEST_F(NadSetsSheet, WarningShownForMissingSetAndOkKeepsDeutschland) {
  const std::string png = env.dram.file("warn.png");
  // The warning sheet (260 x 224) is centred: its view area starts at
  // (392, 312) and the yellow box of the requested name spans x 10..230.
  Zek_Load_Event_Script_Text(("png " + png + "\nkey Enter\n").c_str());
  EXPECT_EQ(Set_Active_NAD("Gelöschter Satz"), 0);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  ASSERT_FALSE(Read_File_Bytes(png).empty());
  EXPECT_EQ(Png_Region(png, 392 + 225, 312 + 30, 392 + 225, 312 + 30),
            std::to_string(0xE8E800) + ",");
}

TEST_F(NadSetsSheet, RefreshRunNeverOpensWarning) {
  // With an empty script a sheet that waited would end the process.
  Refresh_Mode = 1;
  EXPECT_EQ(Set_Active_NAD("Gelöschter Satz"), 0);
  EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
  EXPECT_EQ(Active_NAD_Code, 18);
}

} // namespace

// The generated environment: the German set carries the partial factors of
// the German annexes to EN 1993-1-1 and -1-8, the standard set the
// recommended ones.
TEST(NadSetsEnvironment, GermanAndStandardPartialFactors) {
  Temp_Dir dram, exec;
  Scoped_Env data_env{"DATA", TRELIX_ENV_DIR "/DATA"};
  Scoped_Env dram_env{"DRAM", dram.path().c_str()};
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Reset_NAD_Module();
  Refresh_Mode = 0;
  struct Case {
    const char *name;
    double M0, M1, M2, M3, M3_ser, M4, M5, M6_ser, M7;
  } cases[] = {{"Deutschland", 1.00, 1.10, 1.25, 1.25, 1.10, 1.00, 1.00, 1.00, 1.10},
               {"EC-Standardparameter", 1.00, 1.00, 1.25, 1.25, 1.10, 1.00, 1.00, 1.00, 1.10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Set_Active_NAD(c.name), 0); // found: no sheet shown
    const NAD_EC3_Record *r = Get_NAD_EC3_Record();
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(Get_NAD_Name(), c.name);
    EXPECT_DOUBLE_EQ(r->ec3_1.gamma_M0, c.M0);
    EXPECT_DOUBLE_EQ(r->ec3_1.gamma_M1, c.M1);
    EXPECT_DOUBLE_EQ(r->ec3_1.gamma_M2, c.M2);
    EXPECT_DOUBLE_EQ(r->ec3_8.gamma_M3, c.M3);
    EXPECT_DOUBLE_EQ(r->ec3_8.gamma_M3_ser, c.M3_ser);
    EXPECT_DOUBLE_EQ(r->ec3_8.gamma_M4, c.M4);
    EXPECT_DOUBLE_EQ(r->ec3_8.gamma_M5, c.M5);
    EXPECT_DOUBLE_EQ(r->ec3_8.gamma_M6_ser, c.M6_ser);
    EXPECT_DOUBLE_EQ(r->ec3_8.gamma_M7, c.M7);
  }
  Reset_NAD_Module();
}
