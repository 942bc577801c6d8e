// Shared fixture of the connection tests.
#include "connection_fixture.h"

#include <cstring>

#include "common/test_util.h"
#include "material/bolt.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Supplies the connection tests with ready plates, bolts, anchors and annex values, and keeps the
// global output state from leaking between tests. The builders stack: Make_Test_Connection makes
// both plates through Make_Test_Plate, and Make_Test_Anchor starts from a finished connection and
// overrides parts of it. MaterialOutputTest saves the rule edition and line prefix before a test
// and puts them back afterwards; ConnectionTest runs that set-up first and adds its M16
// connection.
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

void Make_Test_Plate(Plate_Record *plate, double t, int grade) {
  Init_Plate_Record(plate);
  plate->t = t;
  plate->b = 200.0;
  plate->l = 300.0;
  plate->material.grade = grade;
  // Comes last, since the design values are derived from the grade and thickness set above.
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
  Make_Test_Plate(&record->plate_1, t1, grade);
  Make_Test_Plate(&record->plate_2, t2, grade);
  // Only the address is kept, so the safety record must outlive the connection.
  record->safety = safety;
}

void Make_Test_Anchor(Bolted_Connection_Record *record, int size, int bolt_class, int anchorage,
                      double l_e, Safety_Factor_Record *safety) {
  Make_Test_Connection(record, size, bolt_class, 20.0, 20.0, TEST_S235, safety);
  Bolt_Record &bolt = record->fastener;
  bolt.Kind = BOLT_KIND_ANCHOR;
  bolt.Anchor_Plate = anchorage;
  bolt.Engagement_Length = l_e;
  bolt.d_h = 60.0;
  bolt.t_h = 10.0;
  // The values filled by Make_Test_Connection belong to a plain bolt; after the change of kind and
  // length they have to be derived again.
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  // The second plate now stands for the concrete, and its grade is read as a concrete class. This
  // must follow Make_Test_Connection, which sets up both plates as steel.
  Plate_Record &concrete = record->plate_2;
  concrete.material.grade = TEST_C25_30;
  concrete.material.design_fy = 25.0;
  concrete.t = 600.0;
}

NAD_EC2_Record *Set_Test_Concrete_Annex() {
  Reset_NAD_Module();
  NAD_EC2_Record *ec2 = Get_NAD_EC2_Record();
  if (!ec2) return nullptr;
  ec2->gamma_c[NAD_EC2_PERSISTENT] = 1.5;
  ec2->alpha_ct = 1.0;
  // 0.035·1.5: divided by γc 1.5 it gives back the 0.035.
  ec2->v_min_coeff = 0.0525;
  ec2->form_v_min = 2;
  return ec2;
}

std::string Text_Lines(const std::string &bytes) {
  std::string text;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    // A last line without a line break still counts: " ab\nX\n cd" becomes "ab\ncd\n".
    if (end == std::string::npos) end = bytes.size();
    if (bytes[start] == ' ') text += bytes.substr(start + 1, end - start - 1) + "\n";
    start = end + 1;
  }
  return text;
}

void MaterialOutputTest::SetUp() {
  Reset_OLI_Writer_State();
  Install_Zek_Stdio_Table();
  saved_version = EC3_NAD_Version;
  // Saved before the next line empties it; in the other order TearDown would restore an empty
  // prefix.
  saved_prefix = Line_Prefix;
  Line_Prefix[0] = 0;
  ZekSetQuietMode(1);
  ZekClearMessageLog();
  document = tmpfile();
  ASSERT_NE(document, nullptr);
}

void MaterialOutputTest::TearDown() {
  // TearDown also runs when the assertion in SetUp has failed, and then there is no document to
  // close.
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

void MaterialOutputTest::New_Document() {
  if (document) fclose(document);
  Reset_OLI_Writer_State();
  document = tmpfile();
  ASSERT_NE(document, nullptr);
}
