// The lists of the verification driver as the viewer lays them out: over
// every fixture joint at the result extents minimal, standard and detailed,
// with graphics and explanatory sketches, no graphic overlaps a text line or
// another graphic.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "driver_fixture.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"

namespace {

using DriverLayout = DriverTest;

TEST_F(DriverLayout, NoGraphicOverlapsTextOrAnotherGraphic) {
  const auto joints = Fixture_Joints();
  ASSERT_GE(joints.size(), 15u);
  int lists_with_grafics = 0;
  for (const auto &joint : joints) {
    for (int extent = 0; extent <= 2; extent++) {
      const std::string what = joint.first + " extent " + std::to_string(extent);
      Read_Fixture(joint.first.c_str(), joint.second);
      Output_Properties &o = model->Output;
      o.result_extent = extent;
      o.graphics = o.explanatory_sketches = o.intermediate_results = 1;
      o.input_parameters = o.standards = o.design_values = 1;
      Run_Joint_Verification(model, stream);
      const std::string list = Bytes();

      // Every block is read: none stands inside another.
      Oli_Document doc;
      FILE *problems = tmpfile();
      EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, problems), 0)
          << what << ":\n"
          << Stream_Bytes(problems);
      fclose(problems);
      Oli_Layout layout;
      Oli_Layout_Document(&doc, &layout, nullptr);
      for (const Oli_Block &b : doc.blocks)
        if (b.kind == OLI_BLOCK_GRAFIC) {
          ++lists_with_grafics;
          break;
        }
      std::vector<Oli_Layout_Overlap> overlaps;
      if (Oli_Check_Layout(&doc, &layout, &overlaps) > 0) {
        FILE *report = tmpfile();
        Oli_Report_Overlaps(report, overlaps);
        ADD_FAILURE() << what << ":\n" << Stream_Bytes(report);
        fclose(report);
      }
      Restart();
    }
  }
  // The sketches are there to be checked.
  EXPECT_EQ(lists_with_grafics, static_cast<int>(joints.size()) * 3);
}

} // namespace
