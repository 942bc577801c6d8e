// A register dialog of two pages played headless from end to end: the
// second tab picked, a scaled, a density and two int fields typed, OK
// clicked; the model then holds the stored units, the clamped density and
// the rounded ints, and the untouched page its value as before; cancelled,
// nothing stays in display units.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/sheet_area_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/dialogs.h"
#include "widgets/input_fields.h"
#include "widgets/labels.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// The model: a span in mm shown in m, a force in N shown in kN, a density,
// two counts.
struct Model {
  double span, force, density;
  int up, down;
};
Model M;
std::string Shown_Span, Shown_Force;
int Second_Page_Builds = 0;

std::string Shown(int area, const double *cell) {
  const Scrollable_View_Item *item = View_Area_Bound(area, SVI_FLOAT_FIELD, cell);
  if (!item) return "";
  char out[64];
  Format_Scrollable_View_Field_Text(item, out, sizeof out);
  return out;
}

void Build_Geometry(int area, int) {
  Add_Text_Label(10, 30, "Spannweite", 1);
  Add_Scaled_Float_Field(120, 30, &M.span, 0.001, 8, 2, nullptr);
  Add_Text_Label(210, 30, "m", 1);
  Shown_Span = Shown(area, &M.span);
}

// Rows 30 apart from y 30 on, fields at x 120.
void Build_Loads(int area, int) {
  Second_Page_Builds++;
  Add_Text_Label(10, 30, "Rohdichte", 1);
  Add_Density_Field(120, 30, &M.density, nullptr);
  Add_Text_Label(10, 60, "Lagen oben", 1);
  Add_Int_Field(120, 60, &M.up, 8, nullptr);
  Add_Text_Label(10, 90, "Lagen unten", 1);
  Add_Int_Field(120, 90, &M.down, 8, nullptr);
  Add_Text_Label(10, 120, "Kraft", 1);
  Add_Scaled_Float_Field(120, 120, &M.force, 0.001, 8, 2, nullptr);
  Add_Text_Label(210, 120, "kN", 1);
  Shown_Force = Shown(area, &M.force);
}

class RegisterDialog : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    M = Model{30000, 30000, 1800, 1, 1};
    Shown_Span.clear();
    Shown_Force.clear();
    Second_Page_Builds = 0;
    Init_Dialog_Descriptor(&d_);
    Init_Dialog_Pages(2, pages_);
    d_.kind = 0;
    d_.page_width = 400;
    d_.page_height = 200;
    std::snprintf(d_.title, sizeof d_.title, "Träger");
    std::snprintf(pages_[0].tab_label, sizeof pages_[0].tab_label, "Geometrie");
    std::snprintf(pages_[1].tab_label, sizeof pages_[1].tab_label, "Lasten");
    pages_[0].builder = Build_Geometry;
    pages_[1].builder = Build_Loads;
  }
  void TearDown() override {
    EXPECT_EQ(Get_Dialog_Level_Count(), 0);
    EXPECT_EQ(Get_Binding_Level(), 0);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  Dialog_Descriptor d_;
  Dialog_Page pages_[2];
};

// 400 x 200 in two registers: a sheet of 436 x 326 centred on (512, 384);
// tabs of 420 / 2 - 1 pixels below the title; the page area 18 in from the
// left and 81 down from the top. A field's box starts 7 right of its x.
TEST_F(RegisterDialog, TypedValuesReachTheModelInStoredUnits) {
  const int x1 = 512 - 218, y1 = 384 - 163, x2 = x1 + 435, y2 = y1 + 325;
  const int area_x = x1 + 18, area_y = y1 + 81;
  const Temp_Dir tmp;
  const std::string png = tmp.file("register_dialog.png");
  const std::string script = Script_Click(x1 + 8 + 210 + 50, y1 + 33 + 8 + 15) +
                             Script_Click(area_x + 120 + 20, area_y + 30 - 4) +
                             "text \"2500\"\nkey Enter\ntext \"2.5\"\nkey Enter\n"
                             "text \"-2.5\"\nkey Enter\ntext \"35.50\"\nkey Enter\nwait 20\n" +
                             "png " + png + "\n" + Script_Click(x2 - 40 + 16, y2 - 29 + 10);
  Zek_Load_Event_Script_Text(script.c_str());
  ASSERT_EQ(Run_Register_Dialog(&d_, 2, pages_), 1);
  // Both pages showed their forces in the display unit.
  EXPECT_EQ(Shown_Span, "   30.00");
  EXPECT_EQ(Shown_Force, "   35.50");
  EXPECT_GE(Second_Page_Builds, 2);
  EXPECT_EQ(d_.result_page, 1);
  EXPECT_DOUBLE_EQ(M.force, 35500);
  EXPECT_DOUBLE_EQ(M.density, 2200);
  EXPECT_EQ(M.up, 3);
  EXPECT_EQ(M.down, -3);
  EXPECT_DOUBLE_EQ(M.span, 30000); // divided back once, not twice
  EXPECT_EQ(Count_Scaled_Bindings(-1), 0);
  EXPECT_EQ(Count_Int_Shadow_Bindings(-1), 0);
}

// The dialog keeps no backup (its callers do): cancelled after typing, the
// typed force stays, but in the stored unit, and the span shown in metres
// goes back to millimetres as well.
TEST_F(RegisterDialog, CancelledDialogLeavesNoValueInDisplayUnits) {
  const int x1 = 512 - 218, y1 = 384 - 163, y2 = y1 + 325;
  const int area_x = x1 + 18, area_y = y1 + 81;
  const std::string script = Script_Click(x1 + 8 + 210 + 50, y1 + 33 + 8 + 15) +
                             Script_Click(area_x + 120 + 20, area_y + 120 - 4) +
                             "text \"12.5\"\nkey Enter\nwait 20\n" +
                             Script_Click(x1 + 5 + 16, y2 - 29 + 10);
  Zek_Load_Event_Script_Text(script.c_str());
  ASSERT_EQ(Run_Register_Dialog(&d_, 2, pages_), 0);
  EXPECT_DOUBLE_EQ(M.force, 12500);
  EXPECT_DOUBLE_EQ(M.span, 30000);
  EXPECT_EQ(M.up, 1);
  EXPECT_EQ(Count_Scaled_Bindings(-1), 0);
}

} // namespace
