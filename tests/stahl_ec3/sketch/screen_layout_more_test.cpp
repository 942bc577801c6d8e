// The layout of the element-check pages, which no register opens: the
// bolted and welded connection and the T-stub in tension and in
// compression, each on the whole 1024 x 768 frame as its owner shows it.
// The collisions the layout check finds on them are held to the list of
// tests/fixtures/screen_layout/allowed_more.txt (tests/common/screen_layout.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/screen_layout.h"
#include "common/test_util.h"
#include "material/bolt_input.h"
#include "material/connection_fixture.h"
#include "material/input_page_fixture.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_compression_page.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_tension_page.h"
#include "stahl_ec3/sketch/bolted_connection_page.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/welded_connection_page.h"

namespace {

using screen_layout::Found;

class ElementPagesLayout : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    if (HasFatalFailure()) return;
    Init_Element_Check_Model(&model);
    Set_Element_Check_Model_Defaults(&model);
    Open_Frame_Sized_Page(0, 0, 1023, 767);
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    InputPageTest::TearDown();
  }
  // The page built twice (the second build reserves the height its sketch
  // drew), then checked whole as screen "elements <name>".
  void Check(const std::string &name, const std::function<void()> &build) {
    SCOPED_TRACE(name);
    Element_Sketch_Height = 0;
    for (int pass = 0; pass < 2; ++pass) {
      Begin_Page();
      build();
      Finish_Scrollable_View_Area(area);
      ASSERT_EQ(Activate_Prop_Sheet(), 1);
    }
    screen_layout::Check_Whole_Area(area, 1023, 767, 14, "elements " + name, &found_);
  }
  void Bolted(const std::string &name) {
    Bolted_Page_State.long_joint = -1;
    Bolted_Page_State.prepared = nullptr;
    Prepare_Bolted_Connection_For_Input(&model.bolted);
    Check(name, [&] {
      Set_Bolt_Input_Slot(0);
      int y = 30;
      Add_Bolted_Connection_Input_to_PS(&model.bolted, area, 10, &y, 20, 16, 1010, 1);
    });
  }

  Element_Check_Model model;
  std::vector<Found> found_;
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

TEST_F(ElementPagesLayout, PagesHaveOnlyTheListedCollisions) {
  // The bolted connection: the preset M20 joint with its loads, and a pin.
  model.bolted.safety = &model.safety_factors;
  model.bolted.design_load_switch = 1;
  model.bolted.U_max = 0.734;
  Bolted("bolted");
  Bolted_Connection_Record &pin = model.bolted;
  Make_Test_Connection(&pin, TEST_M20, TEST_CLASS_8_8, 20.0, 14.0, TEST_S235,
                       &model.safety_factors);
  pin.fastener.Kind = BOLT_KIND_PIN;
  pin.fastener.Pin_Diameter = 60.0;
  pin.fastener.d0 = 61.0;
  pin.fastener.Material.design_fy = 340.0;
  pin.fastener.Material.design_fu = 420.0;
  Calc_Bolt_Record_Values(&pin.fastener, nullptr, 0);
  pin.shear_planes = 2;
  pin.e1_1 = 100.0;
  pin.e2_1 = 80.0;
  pin.eye_bar_gap = 2.0;
  pin.F_Ed = 300000.0;
  pin.F_Ed_ser = 200000.0;
  pin.pin_geometry = 1;
  pin.U_max = 1.2;
  Bolted("bolted pin");
  // The pin with its loads: the utilisation row moves the sketch down.
  pin.design_load_switch = 1;
  Bolted("bolted pin loads");
  // A thinner eye bar: its thickness label beside the end distance e1.
  pin.plate_1.t = 12.0;
  Bolted("bolted pin thin");

  // The welded connection as preset, loads given.
  Welded_Connection_Record &weld = model.welded;
  weld.safety = &model.safety_factors;
  weld.verify = 1;
  weld.U = 0.42;
  Prepare_Welded_Connection_For_Input(&weld);
  Check("welded", [&] {
    int y = 20;
    Add_Welded_Connection_Input_to_PS(&weld, area, 10, &y, 22, 18, 1000, 1);
  });

  // The T-stub in tension with its loads in two rows, and in compression.
  Link_T_Stub_Tension(&model);
  T_Stub_Tension_Record &tension = model.t_stub_tension;
  tension.n_b = 2;
  tension.Loads_Given = 1;
  tension.U_max = 0.42;
  Prepare_T_Stub_Tension_For_Input(&tension);
  const auto tension_page = [&] {
    int y = 20;
    Add_T_Stub_Tension_Input_to_PS(&tension, area, 10, &y, 22, 14, 940, 1);
  };
  Check("T-stub tension", tension_page);
  // The same with the rows 60 apart, where the sketch is drawn.
  tension.p = 60.0;
  Check("T-stub tension rows", tension_page);
  Link_T_Stub_Compression(&model);
  T_Stub_Compression_Record &compression = model.t_stub_compression;
  compression.U_max = 0.62;
  Prepare_T_Stub_Compression_For_Input(&compression);
  Check("T-stub compression", [&] {
    int y = 30;
    Add_T_Stub_Compression_Input_to_PS(&compression, area, 10, &y, 22, 16, 1000, 1);
  });

  screen_layout::Expect_As_Listed("elements", " ", found_, screen_layout::Allowed_More_File);
}

} // namespace
