// The default concrete record and its guarded print.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/test_util.h"
#include "material/concrete.h"
#include "material/stbmat.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// C20/25 to EN 1992: f_ck 20, E_cm = 22000·(28/10)^0.3 = 29 962 N/mm².
TEST(ConcreteRecord, DefaultIsC20_25) {
  Steel_Material_Record r;
  // A non-zero pattern shows up a checked field that the initialiser leaves untouched; zeroed
  // memory could hide it.
  memset(&r, 0x5A, sizeof r);
  // Set_Concrete_From_Class keeps the strength and modulus of a user-defined record, so the
  // default must not inherit this flag.
  r.user_defined = 1;
  Init_Concrete_Record_Default(&r);
  EXPECT_EQ(r.user_defined, 0);
  EXPECT_EQ(r.grade, 7);
  EXPECT_EQ(r.design_fy, 20.0);
  EXPECT_NEAR(r.E, 29962.0, 0.5);
  EXPECT_STREQ(r.name, " C20/25");
  Init_Concrete_Record_Default(nullptr);
}

TEST(ConcreteRecord, PrintOnlyWithRecordAndDocument) {
  Steel_Material_Record r;
  Init_Steel_Material_Record(&r);
  Init_Concrete_Record_Default(&r);
  // The writer state is global: reset before and after, neither this print nor a later test
  // depends on earlier output.
  Reset_OLI_Writer_State();
  FILE *doc = tmpfile();
  Print_Concrete_Record_Checked(nullptr, doc, 1);
  EXPECT_EQ(Stream_Bytes(doc), "");
  Print_Concrete_Record_Checked(&r, nullptr, 1);
  Print_Concrete_Record_Checked(&r, doc, 1);
  EXPECT_NE(
      Stream_Bytes(doc).find("C20/25, Rechenparameter: char. Druckfestigkeit f╬\\ck╬r = 20.0"),
      std::string::npos);
  fclose(doc);
  Reset_OLI_Writer_State();
}

} // namespace
