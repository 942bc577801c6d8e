// Shared fixture of the joint tests.
#include "joint_fixture.h"

#include "stahl_ec3/olilist/oliheading.h"

#include <cstdio>
#include <cstdlib>

#include "material/bolt.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekmode.h"

namespace {

// SetUp saves process-wide state, such as environment variables, annex edition, line prefix, quiet
// mode and headings, and puts a neutral start in its place; TearDown restores it, so the order of
// tests does not matter. The helpers below SetUp and TearDown change that state or the model for
// one test, and the free functions fill profile, bolt and connection records from a few
// dimensions.
const char ENV_DATA[] = TRELIX_ENV_DIR "/DATA";
const char ENV_EXEC[] = TRELIX_ENV_DIR "/EXEC";

// Sets the variable for the test only when the caller's environment has none.
Scoped_Env *Default_Env(const char *name, const char *value) {
  // Null means the caller's own value stays in force; TearDown may still delete the pointer, since
  // deleting null does nothing.
  return getenv(name) ? nullptr : new Scoped_Env(name, value);
}

void Release_Model(Joint_Model *model) {
  Free_Joint_Model(model);
}

} // namespace

void JointTest::SetUp() {
  Oli_Writer_Test::SetUp();
  data_ = Default_Env("DATA", ENV_DATA);
  exec_ = Default_Env("EXEC", ENV_EXEC);
  // A private empty DRAM: the annex sets come from DATA only.
  dram_ = new Scoped_Env("DRAM", dram_dir_.path().c_str());
  // Use_Application overwrites this variable with a plain setenv and keeps no old value, so the
  // restore rests on this object.
  application_ = new Scoped_Env("ZEK_APPLICATION_NUMBER", nullptr);
  saved_version_ = EC3_NAD_Version;
  saved_prefix_ = Line_Prefix;
  Line_Prefix[0] = '\0';
  saved_quiet_ = ZekGetQuietMode();
  ZekSetQuietMode(1);
  ZekClearMessageLog();
  // Chapter numbers from 1 in every test, whatever ran before.
  saved_headings_ = OLI_Headings;
  // The shift binds before the or: plain_numbers 1 and no_numbers 1 give 1 | 2 = 3.
  Set_Heading_Style(0, 0, OLI_Headings.plain_numbers | OLI_Headings.no_numbers << 1);
  Reset_Profile_Catalogue_State();
  Reset_NAD_Module();
  model = new Joint_Model{};
}

void JointTest::TearDown() {
  OLI_Headings = saved_headings_;
  Release_Model(model);
  delete model;
  model = nullptr;
  Reset_NAD_Module();
  Reset_Profile_Catalogue_State();
  ZekClearMessageLog();
  ZekSetQuietMode(saved_quiet_);
  snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix_.c_str());
  // Comes after Reset_NAD_Module, so the saved edition has the last word.
  Set_EC3_NAD_Version(saved_version_);
  delete application_;
  delete dram_;
  delete exec_;
  delete data_;
  Oli_Writer_Test::TearDown();
}

void JointTest::Use_Application(int number) {
  char text[16];
  snprintf(text, sizeof text, "%d", number);
  setenv("ZEK_APPLICATION_NUMBER", text, 1);
}

void JointTest::Use_NAD(const char *name) {
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_EQ(Set_Active_NAD(name), 0) << name;
}

void JointTest::Read_Fixture(const char *name, int application) {
  Use_Application(application);
  Set_Thermal_Layer_Approvals(application);
  const std::string path = std::string(TRELIX_SOURCE_DIR "/tests/fixtures/joints/") + name;
  FILE *file = fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr) << path;
  const int saved_refresh = Refresh_Mode;
  Refresh_Mode = 1;
  const int read = Read_Joint_Data(file, model);
  // Continues at the position where the joint data ended, hence only after a successful read.
  if (read == JOINT_READ_OK) Read_ACTIV_NADNAME(file);
  // Restored and closed before the ASSERT below, which returns at once on failure.
  Refresh_Mode = saved_refresh;
  fclose(file);
  ASSERT_EQ(read, JOINT_READ_OK) << name;
}

void Set_I_Profile(Profile_Record *p, double h, double b, double t_w, double t_f, double r) {
  Init_Profile_Record(p);
  p->profile_class = PROFILE_CLASS_PARAMETRIC;
  p->type = PROFILE_TYPE_I;
  p->h = h;
  p->b_fo = p->b_fu = b;
  p->t_w = t_w;
  p->t_fo = p->t_fu = t_f;
  p->rolled = 1;
  p->r_o = p->r_u = r;
}

void Set_Bolt(Bolt_Record *bolt, int size_index) {
  // Defaults go first so that they cannot overwrite the size; the values are calculated from it
  // last.
  Set_Bolt_Record_Defaults(bolt);
  bolt->Size_Index = size_index;
  Calc_Bolt_Record_Values(bolt, nullptr, 0);
}

void Set_End_Plate_Side_IPE400(Connection_Side *s) {
  Set_I_Profile(&s->Beam, 400, 180, 8.6, 13.5, 21);
  s->Connection_Kind = CONNECTION_END_PLATE;
  Init_Plate_Record(&s->End_Plate);
  s->End_Plate.t = 20;
  s->End_Plate.b = 220;
  s->End_Plate.l = 510;
  s->End_Plate_Overhang_Top = 90;
  // The overhangs and the beam depth make up the plate length: 90 + 400 + 20 = 510.
  s->End_Plate_Overhang_Bottom = 20;
  Set_Bolt(&s->Bolt, 8); // M24
  s->Bolts_Per_Row = 2;
  s->Row_Count = 4;
  s->Edge_Eo = 45;
  // Four rows have three spacings; with the edges they fill the plate: 45 + 100 + 90 + 190 + 85 =
  // 510.
  s->Row_Spacing[0] = 100;
  s->Row_Spacing[1] = 90;
  s->Row_Spacing[2] = 190;
  s->Edge_Eu = 85;
  s->Edge_E2 = 50;
}
