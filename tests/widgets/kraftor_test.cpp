// The force-set picker link with the fake picker in place of the real one:
// its command line, the reading of both result forms, the refusals and the
// checks of counts against the data and the caller's arrays.
#include "widgets/kraftor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "widgets/zekpicker.h"
#include "zeklib/zekexport.h"

namespace {

// The literal is split because the e that follows is a hex digit and would be read as part of the
// escape \xDF.
const char PICKER_TITLE[] = "Zek - Schnittgr\xF6\xDF"
                            "enauswahl";

// Replaces the picker through the environment: EXEC leads to a folder where the name Kraftor is a
// link to the fake, TEMP to the folder for the result file. The fake notes its arguments in args_,
// so a missing args_ proves that no picker ran.
class Kraftor_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    ASSERT_EQ(mkdir(temp_.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(exec_.c_str(), 0700), 0);
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_kraftor", (exec_ + "/Kraftor").c_str()), 0);
    ZekSetEnv("TEMP", temp_.c_str(), 1);
    ZekSetEnv("EXEC", exec_.c_str(), 1);
    ZekSetEnv("FAKE_KRAFTOR_ARGS", args_.c_str(), 1);
    // The tests read the messages from the log, and several compare the whole log, so it must
    // start empty.
    ZekSetQuietMode(1);
    ZekClearMessageLog();
    // Zeroing leaves packed at 0, so by default the export is looked for beside file_base, with
    // .EX2 added.
    memset(&member_, 0, sizeof member_);
    snprintf(member_.member_name, sizeof member_.member_name, "Stütze 4");
    snprintf(member_.file_base, sizeof member_.file_base, "%s/Stab 1", dir_.path().c_str());
  }
  // The accessors take just an index, so the imported sets are held outside the fixture. Without
  // freeing them here they would still be there for the next test.
  void TearDown() override {
    Free_BeamCut_Results();
    ZekSetQuietMode(0);
    Modal_Test::TearDown();
  }
  // The fake runs as a process of its own and learns its behaviour from the environment, so the
  // mode has to be set before the import; a test may change it between two imports.
  void Mode(const char *mode) { ZekSetEnv("FAKE_KRAFTOR_MODE", mode, 1); }
  // Passes the options for a single member, which reach the picker as 10000, 4116, 1 and 58, as
  // PickerArgumentsArriveUnchanged shows. The return value is the number of sets read, or 0.
  int Import_Member() {
    return Import_BeamCutResults0(&member_, KRAFTOR_OPTION_1, KRAFTOR_OPTION_2_MEMBER,
                                  KRAFTOR_OPTION_3_MEMBER, KRAFTOR_OPTION_4);
  }
  std::string Result_File() const { return temp_ + "/Kraftor.res"; }

  // Must stay ahead of the three paths below: members are initialised in the order of their
  // declaration, and the paths are built by calling dir_.file.
  Temp_Dir dir_;
  std::string temp_ = dir_.file("temp");
  std::string exec_ = dir_.file("exec");
  std::string args_ = dir_.file("args.txt");
  Zek_Bauteil_Record member_;
  Scoped_Env temp_env_{"TEMP", nullptr};
  Scoped_Env exec_env_{"EXEC", nullptr};
  Scoped_Env args_env_{"FAKE_KRAFTOR_ARGS", nullptr};
  Scoped_Env mode_env_{"FAKE_KRAFTOR_MODE", nullptr};
};

TEST_F(Kraftor_Test, SingleMemberSetsAreReadAndTheResultFileRemoved) {
  Mode("single");
  // The 2 is the number of sets. Each holds three values, a separate count that the caller's array
  // has to match.
  ASSERT_EQ(Import_Member(), 2);
  EXPECT_EQ(Get_BeamCutResult_Count(), 2);
  EXPECT_EQ(Get_BeamCutResult_Value_Count(), 3);
  float values[3] = {0, 0, 0};
  ASSERT_EQ(Get_BeamCutResult_Values(1, values, 3), 1);
  EXPECT_FLOAT_EQ(values[0], -4.0f);
  EXPECT_FLOAT_EQ(values[1], 5.0f);
  EXPECT_FLOAT_EQ(values[2], 6.125f);
  const BeamCut_Result_Set *first = Get_BeamCutResult_Set(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->number, 7);
  EXPECT_FLOAT_EQ(first->real, 0.5f);
  EXPECT_STREQ(first->text_1, "LF 1");
  EXPECT_EQ(first->text_2, nullptr); // an empty «» is absent
  EXPECT_STREQ(Get_BeamCutResult_Set(1)->text_2, "Feld b");
  EXPECT_EQ(Get_BeamCutResult_Checkpoint(0), nullptr);
  EXPECT_EQ(access(Result_File().c_str(), F_OK), -1);
  EXPECT_STREQ(ZekGetMessageLog(), "");

  // An index equal to the set count, and an array too small for a set.
  EXPECT_EQ(Get_BeamCutResult_Values(2, values, 3), 0);
  EXPECT_EQ(Get_BeamCutResult_Values(-1, values, 3), 0);
  // The 99s are markers: they must survive, which shows that a refused call writes nothing, not
  // even the two values that would fit.
  float small[2] = {99.0f, 99.0f};
  EXPECT_EQ(Get_BeamCutResult_Values(0, small, 2), 0);
  EXPECT_FLOAT_EQ(small[0], 99.0f);
  EXPECT_FLOAT_EQ(small[1], 99.0f);

  Free_BeamCut_Results();
  // Index 0 was valid before the release, so the 0 here comes from the freed sets and not from the
  // index.
  EXPECT_EQ(Get_BeamCutResult_Values(0, values, 3), 0);
  EXPECT_EQ(Get_BeamCutResult_Count(), 0);
}

TEST_F(Kraftor_Test, PickerArgumentsArriveUnchanged) {
  // Blanks, quotes and shell syntax in the path reach the picker as one argument.
  snprintf(member_.file_base, sizeof member_.file_base, "%s/a b\"c;$(touch x)'d",
           dir_.path().c_str());
  Mode("single");
  ASSERT_EQ(Import_Member(), 2);
  // The fake writes one argument per line, so a path split at its blank would show up as an extra
  // line. The export name is file_base plus .EX2, and a single-member start ends after the four
  // options, without a cut count.
  EXPECT_EQ(Read_File_Bytes(args_), dir_.path() + "/a b\"c;$(touch x)'d.EX2\n10000\n4116\n1\n58\n");
  EXPECT_EQ(access(dir_.file("x").c_str(), F_OK), -1);

  const char *cuts[2] = {"Schnitt 1", "x=2,5 m; rm"};
  // With cuts, their number and then one argument per name follow the options. The blank, the
  // comma and the semicolon stay inside their argument.
  ASSERT_EQ(Run_Kraftor("/p/e.EX2", 10000, 28735, 0, 58, 2, cuts), 1);
  EXPECT_EQ(Read_File_Bytes(args_), "/p/e.EX2\n10000\n28735\n0\n58\n2\nSchnitt 1\nx=2,5 m; rm\n");
}

// Info texts are an addition to the sets: when their number differs from the number of sets they
// are dropped as a whole, but the import still counts as successful.
TEST_F(Kraftor_Test, InfoTextsNeedTheSetCount) {
  Mode("info");
  ASSERT_EQ(Import_Member(), 2);
  EXPECT_STREQ(Get_BeamCutResult_Checkpoint(0), "Punkt 1");
  EXPECT_STREQ(Get_BeamCutResult_Checkpoint(1), "Punkt 2");
  EXPECT_EQ(Get_BeamCutResult_Set(1)->info[1], nullptr);

  // "3 Info" for two sets: the sets stay, without info texts.
  Mode("info_mismatch");
  ASSERT_EQ(Import_Member(), 2);
  EXPECT_EQ(Get_BeamCutResult_Checkpoint(0), nullptr);
  EXPECT_EQ(Get_BeamCutResult_Checkpoint(1), nullptr);
  float values[3];
  EXPECT_EQ(Get_BeamCutResult_Values(0, values, 3), 1);
  EXPECT_FLOAT_EQ(values[0], 1.5f);
}

// A broken file is refused completely: no set is kept, one message appears and the result file is
// removed just as after a good import. The log is cleared in each round because the comparison
// covers all of it.
TEST_F(Kraftor_Test, BrokenResultFilesAreRefusedWithAMessage) {
  const char *const broken_modes[] = {"short", "huge", "nan", "inf"};
  for (const char *mode : broken_modes) {
    SCOPED_TRACE(mode);
    ZekClearMessageLog();
    Mode(mode);
    EXPECT_EQ(Import_Member(), 0);
    EXPECT_EQ(Get_BeamCutResult_Count(), 0);
    EXPECT_EQ(Get_BeamCutResult_Set(0), nullptr);
    EXPECT_EQ(std::string(ZekGetMessageLog()), "Die Datei der Schnittgrößenauswahl ist\n"
                                               "unvollständig oder fehlerhaft. Es wurden\n"
                                               "keine Schnittgrößen übernommen.");
    EXPECT_EQ(access(Result_File().c_str(), F_OK), -1);
  }
}

// A result file may come only from the picker run just made. In this case the picker writes none,
// so a return value other than 0 would mean that the planted file had been read. The two sets of
// the first import must be gone as well.
TEST_F(Kraftor_Test, StaleResultFileIsNeverRead) {
  Mode("single");
  ASSERT_EQ(Import_Member(), 2);
  // A file left from before, and a picker closed without a choice.
  ASSERT_TRUE(Write_File_Bytes(Result_File(), "V:3\n1 1\n9 1 0 \xAE"
                                              "alt\xAF \xAE\xAF\n"));
  Mode("none");
  EXPECT_EQ(Import_Member(), 0);
  EXPECT_EQ(Get_BeamCutResult_Count(), 0);
  EXPECT_EQ(access(Result_File().c_str(), F_OK), -1);
}

TEST_F(Kraftor_Test, WithoutExecOrTempNothingIsStarted) {
  Mode("single");
  {
    // The inner block limits the missing variable to these calls. That EXEC is back afterwards is
    // confirmed by the last check, where the picker is available again.
    Scoped_Env no_exec("EXEC", nullptr);
    EXPECT_EQ(Is_Kraftor_Available(), 0);
    EXPECT_EQ(Import_Member(), 0);
    EXPECT_EQ(Run_Kraftor("/p/e.EX2", 1, 2, 3, 4, 0, nullptr), 0);
  }
  {
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EQ(Import_Member(), 0);
  }
  // Checked after both blocks: neither the direct start nor the imports got as far as running the
  // fake.
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  EXPECT_EQ(Is_Kraftor_Available(), 1);
}

// A packed member has its export unpacked into TEMP before the picker starts. With the archive
// absent the import stops ahead of the start, and no unpacked file may remain in TEMP.
TEST_F(Kraftor_Test, PackedExportWithoutReadableArchiveStartsNoPicker) {
  member_.packed = 1;
  snprintf(member_.archive_path, sizeof member_.archive_path, "%s/fehlt.7z", dir_.path().c_str());
  Mode("single");
  EXPECT_EQ(Import_Member(), 0);
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  EXPECT_EQ(access((temp_ + "/AAAA.EX2").c_str(), F_OK), -1);
}

TEST_F(Kraftor_Test, OpenPickerWindowRefusesTheStart) {
  // Our own process announces a window with the picker's title.
  const std::string folder = temp_ + "/.zekwindows";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string announcement = folder + "/" + std::to_string(long(getpid()));
  ASSERT_TRUE(Write_File_Bytes(announcement, PICKER_TITLE));
  Mode("single");
  EXPECT_EQ(Import_Member(), 0);
  EXPECT_EQ(std::string(ZekGetMessageLog()), "Das Zek-Werkzeug zur Auswahl von Schnittgrößen-\n"
                                             "sätzen ist bereits aktiv. Bitte schließen Sie\n"
                                             "das Fenster und versuchen es erneut.");
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  unlink(announcement.c_str());
}

TEST_F(Kraftor_Test, ElevenCutsAreRefusedWithTheTrace) {
  const char *cuts[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  Mode("single");
  // This refusal goes to standard output and not to the message log, so the output is captured
  // around the call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Import_BeamCutMultiResults0(&member_, 10000, 28735, 0, 58, 11, cuts), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
}

TEST_F(Kraftor_Test, CutSetsAndTheirExportObjectsAreRead) {
  const char *cuts[2] = {"Schnitt A", "Schnitt B"};
  Mode("multicut");
  ASSERT_EQ(Import_BeamCutMultiResults0(&member_, 10000, 28735, 0, 58, 2, cuts), 2);
  EXPECT_EQ(Get_BeamCutResult_Value_Count(), 12);
  float values[12];
  ASSERT_EQ(Get_BeamCutResult_Values(1, values, 12), 1);
  EXPECT_FLOAT_EQ(values[0], 100.0f);
  EXPECT_FLOAT_EQ(values[11], 111.0f);
  // One element short of the twelve a set holds is already refused; part of a set is not handed
  // out.
  EXPECT_EQ(Get_BeamCutResult_Values(0, values, 11), 0);
  EXPECT_STREQ(Get_BeamCutResult_Set(1)->text_1, "Satz 2");
  EXPECT_EQ(Get_BeamCutResult_Set(1)->number, 2);
  for (int cut = 0; cut < 2; ++cut) {
    const ZekExportObject *object = Get_BeamCutMulti_Object(cut);
    ASSERT_NE(object, nullptr);
    // Types and names come from the result file: 0x201 with "Schnitt 1" and 0x202 with "Schnitt
    // 2", although "Schnitt A" and "Schnitt B" were asked for. The one real value is 0.5 for the
    // first cut and 1.0 for the second.
    EXPECT_EQ(object->header.type, 0x201 + cut);
    EXPECT_EQ(std::string(object->header.name), "Schnitt " + std::to_string(cut + 1));
    ASSERT_EQ(object->values.real_count, 1);
    EXPECT_DOUBLE_EQ(object->values.reals[0], 0.5 * (cut + 1));
  }
  EXPECT_EQ(Get_BeamCutMulti_Object(2), nullptr);
  EXPECT_EQ(Read_File_Bytes(args_),
            dir_.path() + "/Stab 1.EX2\n10000\n28735\n0\n58\n2\nSchnitt A\nSchnitt B\n");
  EXPECT_EQ(access(Result_File().c_str(), F_OK), -1);

  // A cut count other than n, and more sets announced than the file holds.
  const char *const broken_modes[] = {"multicut_wrong_n", "multicut_short"};
  // The good import above is still loaded when the first broken one starts. Objects and sets must
  // be empty afterwards, so a failed import does not leave the former results in place.
  for (const char *mode : broken_modes) {
    SCOPED_TRACE(mode);
    Mode(mode);
    EXPECT_EQ(Import_BeamCutMultiResults0(&member_, 10000, 28735, 0, 58, 2, cuts), 0);
    EXPECT_EQ(Get_BeamCutMulti_Object(0), nullptr);
    EXPECT_EQ(Get_BeamCutResult_Count(), 0);
  }
}

TEST_F(Kraftor_Test, SameMemberAgainOnlyWhenTheUserSaysSo) {
  Mode("single");
  ASSERT_EQ(Import_Member(), 2);
  ZekClearMessageLog();
  // Queued beforehand because the question is asked inside the import call. The null member asks
  // for the one used last, and the question shows its name.
  ZekQueueMessageAnswer(1);
  ASSERT_EQ(Import_BeamCutResults0(nullptr, 10000, 0x1015, 1, 58), 2);
  EXPECT_EQ(std::string(ZekGetMessageLog()), "Gleiches Bauteil\n(Stütze 4)\nwie zuvor?");
  // The path is that of the earlier member, while the options are those of this call: 0x1015
  // arrives as 4117.
  EXPECT_EQ(Read_File_Bytes(args_), dir_.path() + "/Stab 1.EX2\n10000\n4117\n1\n58\n");
}

} // namespace

namespace {

// Every accessor of one set: 0 or null before an import and after freeing.
void Expect_No_Sets(int index) {
  // The index is added to each check because the helper runs in loops and a failure would not
  // otherwise tell which set it concerns.
  EXPECT_EQ(Get_BeamCutResult_Number(index), 0) << index;
  EXPECT_EQ(Get_BeamCutResult_Real(index), 0.0) << index;
  EXPECT_EQ(Get_BeamCutResult_Text1(index), nullptr) << index;
  EXPECT_EQ(Get_BeamCutResult_Text2(index), nullptr) << index;
  EXPECT_EQ(Get_BeamCutResult_Info2(index), nullptr) << index;
  EXPECT_EQ(Get_BeamCutResult_Info3(index), nullptr) << index;
  EXPECT_EQ(Get_BeamCutResult_Info4(index), nullptr) << index;
  EXPECT_EQ(Get_BeamCutResult_Info5(index), nullptr) << index;
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(index), 0) << index;
}

} // namespace

TEST_F(Kraftor_Test, SetAccessorsGiveTheFieldsOnlyWhileAnImportIsLoaded) {
  Free_BeamCut_Results();
  // Covers both sides of the range: 0 and 1 become valid with the import below, -1 and 2 stay
  // outside it.
  for (int index : {-1, 0, 1, 2}) Expect_No_Sets(index);

  Mode("info");
  ASSERT_EQ(Import_Member(), 2);
  EXPECT_EQ(Get_BeamCutResult_Number(0), 7);
  EXPECT_EQ(Get_BeamCutResult_Number(1), 8);
  EXPECT_DOUBLE_EQ(Get_BeamCutResult_Real(1), 1.25);
  EXPECT_STREQ(Get_BeamCutResult_Text1(0), "LF 1");
  EXPECT_EQ(Get_BeamCutResult_Text2(0), nullptr);
  EXPECT_STREQ(Get_BeamCutResult_Text2(1), "Feld b");
  EXPECT_EQ(Get_BeamCutResult_Info2(1), nullptr); // empty in the file
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(0), 0);    // no multi-cut import
  EXPECT_EQ(Get_BeamCutResult_Number(2), 0);
  EXPECT_EQ(Get_BeamCutResult_Text1(-1), nullptr);
  // The name is file_base as it stands, without the .EX2 that the picker's argument carries.
  EXPECT_STREQ(Get_BeamCut_Component_Export_Name(), (dir_.path() + "/Stab 1").c_str());

  Free_BeamCut_Results();
  for (int index : {0, 1}) Expect_No_Sets(index);
}

TEST_F(Kraftor_Test, ImportsWithoutMemberUseTheLastOneAndCountSetsPerCut) {
  Mode("single");
  ASSERT_EQ(Import_Member(), 2);
  // The same member again (the question's preset is yes).
  Mode("info");
  // Emptied so that the search for the question can find just the one asked by the next import.
  ZekClearMessageLog();
  EXPECT_EQ(Import_BeamCutResults(KRAFTOR_OPTION_1, KRAFTOR_OPTION_2_MEMBER,
                                  KRAFTOR_OPTION_3_MEMBER, KRAFTOR_OPTION_4),
            2);
  EXPECT_NE(std::string(ZekGetMessageLog()).find("Gleiches Bauteil"), std::string::npos);
  // The first import had no info texts, so this one shows that the sets were read afresh and
  // replaced the old ones.
  EXPECT_STREQ(Get_BeamCutResult_Checkpoint(1), "Punkt 2");

  const char *cuts[2] = {"Schnitt A", "Schnitt B"};
  Mode("multicut");
  // The multi-cut form without a member falls back on the last one too. Its 2 is the total over
  // all cuts; the counts per cut are 1 and 1, and an index outside the two cuts gives 0.
  EXPECT_EQ(Import_BeamCutMultiResults(10000, 28735, 0, 58, 2, cuts), 2);
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(0), 1);
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(1), 1);
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(2), 0);
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(-1), 0);
  Free_BeamCut_Results();
  EXPECT_EQ(Get_BeamCutMulti_Set_Count(0), 0);
}
