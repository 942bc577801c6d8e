// Register 2 as trelix shows it, a process on a copy of a position with an
// event script: the column page of POS1 (a beam on an HE 340 A in mode 153)
// and of POS4 (the frame corner of mode 154 with its column stiffeners),
// compared with their reference images.
#include <gtest/gtest.h>

#include <string>

#include "common/png_compare.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"

namespace {

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";

TEST(ColumnRegisterImages, ColumnPagesLookAsTheirReferenceImages) {
  const struct {
    const char *base;
    int application;
    const char *golden;
  } pages[] = {
      {"POS1", 153, "shell/pages/column_pos1_register2.png"},
      {"POS4", 154, "shell/pages/column_pos4_register2.png"},
  };
  for (const auto &p : pages) {
    SCOPED_TRACE(p.base);
    main_window_run::Position_Run pos(Examples, p.base, p.application);
    const std::string png = pos.Png("page.png");
    // Register 2 is the second tab in both modes.
    const trelix_process::Run_Result r =
        pos.Run(main_window_layout::Click(main_window_layout::Tab(1)) + "png " + png + "\n" +
                main_window_layout::End_Without_Saving());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Expect_Png_Golden(png, p.golden);
  }
}

} // namespace
