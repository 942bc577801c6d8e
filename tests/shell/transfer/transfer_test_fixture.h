// Fixture of the page-transfer tests: a fixture joint read in its mode, the
// page state as at the start of a run before and after each test, and the
// joint's data file as bytes.
#ifndef TESTS_SHELL_TRANSFER_TRANSFER_TEST_FIXTURE_H
#define TESTS_SHELL_TRANSFER_TRANSFER_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

class Transfer_Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Reset_Page_Markers();
  }
  void TearDown() override {
    Reset_Page_Markers();
    Component_Preset_Request = Import_Request = Export_Request = 0;
    Copy_From_Left = Copy_From_Right = 0;
    JointTest::TearDown();
  }
  // The fixture joint unpacked, as the editing loop holds it between edits.
  void Read_Unpacked(const char *name, int application = 153) {
    Read_Fixture(name, application);
    Joint_Model_To_Pages(model);
  }
  // The joint data file of the model as Write_Joint_Data writes it.
  std::string Joint_Bytes() const {
    FILE *stream = tmpfile();
    EXPECT_EQ(Write_Joint_Data(stream, model), 0);
    const std::string bytes = Stream_Bytes(stream);
    fclose(stream);
    return bytes;
  }
  Joint_Geometry_Block &Geometry() { return model->Geometry; }
};

#endif
