// Fixture of the connection tests: a fresh output-list writer, the rule
// edition restored after each test, and connections of table bolts between
// two plates with the usual partial factors (γM0 1.0, γM2 1.25).
#ifndef TESTS_MATERIAL_CONNECTION_FIXTURE_H
#define TESTS_MATERIAL_CONNECTION_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "material/bolted_connection.h"

// Size indices of the bolt table and class indices of the class table.
enum {
  TEST_M12 = 4,
  TEST_M16 = 5,
  TEST_M20 = 6,
  TEST_M24 = 8,
  TEST_M36 = 11,
  TEST_CLASS_4_6 = 0,
  TEST_CLASS_8_8 = 5,
  TEST_CLASS_10_9 = 6
};

// Steel grade ids of the material records.
enum { TEST_S235 = 0, TEST_S355 = 2, TEST_C25_30 = 8 };

struct NAD_EC2_Record;

// γM0 1.0, γM1 1.1, γM2 1.25, γM3 1.25, γM3,ser 1.1, γM6,ser 1.0, γM7 1.1;
// the factors are not refilled from the national annex.
Safety_Factor_Record Test_Safety_Factors();

// A plate t × 200 × 300 mm of the grade, material values derived for t.
void Make_Test_Plate(Plate_Record *plate, double t, int grade);

// A bolt of the table size and class between two plates of thickness t1 and
// t2 of the grade (material values derived for the thickness), one shear
// plane, the given safety record; the bolt values are filled.
void Make_Test_Connection(Bolted_Connection_Record *record, int size, int bolt_class, double t1,
                          double t2, int grade, Safety_Factor_Record *safety);

// An anchor bolt of the table size and class with the anchorage kind, depth
// l_e and a 60 × 10 mm anchor plate, through a 20 mm S235 plate into 600 mm
// of C25/30; the bolt values are filled.
void Make_Test_Anchor(Bolted_Connection_Record *record, int size, int bolt_class, int anchorage,
                      double l_e, Safety_Factor_Record *safety);

// After a reset of the annex module, the recommended EN 1992 values γc 1.5,
// α_ct 1.0 and v_min = 0.035·k^1.5·f_ck^0.5 set into the active set; its
// EC2 record, or null.
NAD_EC2_Record *Set_Test_Concrete_Annex();

// The text lines of output-list bytes, each without the blank the writer
// begins it with; lines without that blank are left out.
std::string Text_Lines(const std::string &bytes);

// A fresh output-list writer and document, messages quiet, no line prefix;
// the rule edition and the prefix are restored after each test.
class MaterialOutputTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // The bytes written to the document so far (code page 850).
  std::string Bytes();
  // Closes the document and starts a fresh one with a fresh writer.
  void New_Document();
  bool Has(const std::string &text) { return Bytes().find(text) != std::string::npos; }

  FILE *document = nullptr;
  int saved_version = 0;
  std::string saved_prefix;
};

// The shared connection: an M16 10.9 between two 10 mm S235 plates.
class ConnectionTest : public MaterialOutputTest {
protected:
  void SetUp() override;

  Safety_Factor_Record safety;
  Bolted_Connection_Record record;
};

#endif
