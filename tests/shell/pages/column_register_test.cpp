// The column page as trelix shows it, a process on a copy of a position
// with an event script: register 2 of POS1 (a beam on an HE 340 A in mode
// 153) and of POS4 (the frame corner of mode 154 with its column
// stiffeners), and register 1 of mode 161, whose settings page holds the
// page's beam profile of the splice; compared with their reference images.
#include <gtest/gtest.h>

#include <string>

#include "common/png_compare.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"

namespace {

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";

TEST(ColumnRegisterImages, ColumnPagesLookAsTheirReferenceImages) {
  const struct {
    const std::string &folder;
    const char *base;
    int application;
    int tab; // register 2 is the second tab in modes 153 and 154
    const char *golden;
  } pages[] = {
      {Examples, "POS1", 153, 1, "shell/pages/column_pos1_register2.png"},
      {Examples, "POS4", 154, 1, "shell/pages/column_pos4_register2.png"},
      {Joints, "splice_layer_161", 161, 0, "shell/pages/column_161_register1.png"},
  };
  for (const auto &p : pages) {
    SCOPED_TRACE(p.base);
    main_window_run::Position_Run pos(p.folder, p.base, p.application);
    const std::string png = pos.Png("page.png");
    const trelix_process::Run_Result r =
        pos.Run(main_window_layout::Click(main_window_layout::Tab(p.tab)) + "png " + png + "\n" +
                main_window_layout::End_Without_Saving());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Expect_Png_Golden(png, p.golden);
  }
}

} // namespace
