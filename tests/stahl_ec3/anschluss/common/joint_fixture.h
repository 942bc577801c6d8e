// Fixture of the joint tests: the profile catalogue and the national-annex
// sets of the build's DATA, the product mode, a fresh output-list document and
// a cleared joint model; chapter numbers start at 1; rule edition, line
// prefix, product mode, heading state and the module states are restored
// after each test.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_JOINT_FIXTURE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_JOINT_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

// A rolled parametric I profile h x b with web t_w, flanges t_f, root r.
void Set_I_Profile(Profile_Record *p, double h, double b, double t_w, double t_f, double r);
// A bolt of the default class in the size of the table, values filled.
void Set_Bolt(Bolt_Record *bolt, int size_index);

// The end-plate side of the bolt-distance tests: IPE 400 beam, end plate
// 20 x 220 x 510 (h_p,o 90, h_p,u 20), four rows of M24 at e_o 45,
// p 100/90/190, e_u 85, e_2 50.
void Set_End_Plate_Side_IPE400(Connection_Side *s);

// The document is the inherited stream (Bytes, Text, Restart).
class JointTest : public Oli_Writer_Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The product mode CurOb_Application_Number answers (153, 154, 161, 165)
  // for the rest of the test; 153 until then.
  void Use_Application(int number);
  // Makes the named national-annex set of DATA active ("EC-Standard",
  // "Deutschland"); none is active until then.
  void Use_NAD(const char *name);
  // Reads the fixture joint tests/fixtures/joints/<name> as the given
  // product mode does, in refresh mode (no notices, no questions), with its
  // national annex; fails the test when it cannot be read.
  void Read_Fixture(const char *name, int application = 153);
  bool Has(const std::string &text) { return Bytes().find(text) != std::string::npos; }

  // All zero at the start; its load arrays and remarks are freed after the
  // test (results attached by a test are the test's to free).
  Joint_Model *model = nullptr;

private:
  Temp_Dir dram_dir_;
  Scoped_Env *data_ = nullptr;
  Scoped_Env *exec_ = nullptr;
  Scoped_Env *dram_ = nullptr;
  Scoped_Env *application_ = nullptr;
  int saved_version_ = 0;
  int saved_quiet_ = 0;
  std::string saved_prefix_;
  Heading_State saved_headings_;
};

#endif
