// Fixture of the welded-connection tests: the output-list fixture of the
// material tests, the recommended annex rules (no German variant), the usual
// partial factors and a fillet weld between two plates.
#ifndef TESTS_MATERIAL_WELD_CONNECTION_FIXTURE_H
#define TESTS_MATERIAL_WELD_CONNECTION_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/welded_connection.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Steel grades of the material table.
enum { WELD_TEST_S235 = 0, WELD_TEST_S355 = 2, WELD_TEST_S690 = 34, WELD_TEST_S315MC = 35 };

// A weld of the type, throat a and length l_w (full length, so l_eff = l_w
// for fillet and butt welds) between plates t1 and t2 of the grade; the
// loads are verified and the verdict printed.
inline void Make_Weld_Connection(Welded_Connection_Record *c, int type, double a, double l_w,
                                 double t1, double t2, int grade, Safety_Factor_Record *safety) {
  Init_Welded_Connection_Record(c);
  c->weld.type = type;
  c->weld.a = a;
  c->weld.l_w = l_w;
  c->weld.full_length = 1;
  Make_Test_Plate(&c->plate_1, t1, grade);
  Make_Test_Plate(&c->plate_2, t2, grade);
  c->safety = safety;
  c->verify = 1;
  c->print_verdict = 1;
}

class WeldConnectionTest : public MaterialOutputTest {
protected:
  void SetUp() override {
    MaterialOutputTest::SetUp();
    saved_variant = Get_NAD_EC3_Record()->variant;
    Get_NAD_EC3_Record()->variant = 0;
    EC3_Condition_Pending = 0;
    Set_OLI_Indent(0.0);
    safety = Test_Safety_Factors();
    // A two-sided fillet weld a = 4, l_eff = 200 between 10 mm S235 plates.
    Make_Weld_Connection(&c, WELD_FILLET, 4.0, 200.0, 10.0, 10.0, WELD_TEST_S235, &safety);
  }
  void TearDown() override {
    Get_NAD_EC3_Record()->variant = saved_variant;
    EC3_Condition_Pending = 0;
    Set_OLI_Indent(0.0);
    MaterialOutputTest::TearDown();
  }
  // A fresh document and writer.
  void New_Document() {
    MaterialOutputTest::New_Document();
    Set_OLI_Indent(0.0);
  }
  // The text lines written so far, each without the blank that leads it.
  std::string Text() { return Text_Lines(Bytes()); }
  bool Text_Has(const std::string &part) { return Text().find(part) != std::string::npos; }
  size_t Text_Count(const std::string &part) {
    std::string text = Text();
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // Message-box texts shown since the last clear.
  std::string Messages() { return ZekGetMessageLog(); }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  int saved_variant = 0;
  Safety_Factor_Record safety;
  Welded_Connection_Record c;
};

#endif
