// Shared fixture of the bolted-connection tests.
#include "connection_fixture.h"

#include <cstring>

#include "common/test_util.h"
#include "material/bolt.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olitext.h"
#include "stahl_ec3/oliverdict.h"

Safety_Factor_Record Test_Safety_Factors() {
  Safety_Factor_Record s;
  Init_Safety_Factor_Record(&s);
  s.Standardised = 0;
  s.gamma_M0 = 1.0;
  s.gamma_M1 = 1.1;
  s.gamma_M2 = 1.25;
  s.gamma_M3 = 1.25;
  s.gamma_M3_ser = 1.1;
  s.gamma_M6_ser = 1.0;
  s.gamma_M7 = 1.1;
  return s;
}

static void Make_Plate(Plate_Record *plate, double t, int grade) {
  Init_Plate_Record(plate);
  plate->t = t;
  plate->b = 200.0;
  plate->l = 300.0;
  plate->material.grade = grade;
  Calc_Steel_Material_Design_Values(&plate->material, t, nullptr, 0, "");
}

void Make_Test_Connection(Bolted_Connection_Record *record, int size, int bolt_class, double t1,
                          double t2, int grade, Safety_Factor_Record *safety) {
  Init_Bolted_Connection_Record(record);
  Bolt_Record &bolt = record->fastener;
  bolt.Kind = BOLT_KIND_BOLT;
  bolt.Size_Index = size;
  bolt.Class_Index = bolt_class;
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  Make_Plate(&record->plate_1, t1, grade);
  Make_Plate(&record->plate_2, t2, grade);
  record->safety = safety;
}

void MaterialOutputTest::SetUp() {
  Reset_OLI_Writer_State();
  Install_Zek_Stdio_Table();
  saved_version = EC3_NAD_Version;
  saved_prefix = Line_Prefix;
  Line_Prefix[0] = 0;
  ZekSetQuietMode(1);
  ZekClearMessageLog();
  document = tmpfile();
  ASSERT_NE(document, nullptr);
}

void MaterialOutputTest::TearDown() {
  if (document) fclose(document);
  EC3_NAD_Version = saved_version;
  snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix.c_str());
  ZekClearMessageLog();
}

void ConnectionTest::SetUp() {
  MaterialOutputTest::SetUp();
  safety = Test_Safety_Factors();
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, TEST_S235, &safety);
}

std::string MaterialOutputTest::Bytes() {
  return Stream_Bytes(document);
}
