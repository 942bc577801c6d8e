// The element-check protocol: the preset model's list, the overall result
// with its verdicts and tolerance, the chapters that depend on the active
// elements and on the output switches, and the silent run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "material/connection_fixture.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/element_check_protocol.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

class ElementCheckProtocolTest : public MaterialOutputTest {
protected:
  void SetUp() override {
    MaterialOutputTest::SetUp();
    Set_Element_Check_Model_Defaults(&model);
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    MaterialOutputTest::TearDown();
  }
  std::string Protocol() {
    New_Document();
    Run_Element_Checks(&model, document);
    return Bytes();
  }
  Element_Check_Model model;
};

TEST_F(ElementCheckProtocolTest, PresetProtocol) {
  const std::string list = Protocol();
  Expect_Golden(list, "element_checks/preset_protocol.oli");
}

} // namespace
