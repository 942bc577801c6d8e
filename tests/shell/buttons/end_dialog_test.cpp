// The end dialog "BEARBEITUNG BEENDEN" on the headless frame: the answers
// of both layouts, the choice preset on every call, the place it is left
// at and the layout of a small screen. The dialog keeps its place for the
// process, so one test walks through it in order; a click that misses a
// button leaves the dialog waiting and the exit guard fails the test.
#include "shell/buttons/end_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "tests/platform/orvantwin/modal_test_util.h"

namespace {

struct Point {
  int x, y;
};

std::string Click(Point p) {
  return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The dialog: x1 and y1 of its rectangle, its size; its view area starts at
// (x1 + 10, y1 + 40), cancel and OK stand 28 px above its bottom at x1 + 30
// and x2 - 50.
struct Dialog {
  int x1, y1, width, height;
  int x2() const { return x1 + width - 1; }
  int y2() const { return y1 + height - 1; }
  Point Cancel() const { return {x1 + 40, y2() - 18}; }
  Point Ok() const { return {x2() - 40, y2() - 18}; }
  Point Choice(int y) const { return {x1 + 10 + 50, y1 + 40 + y - 4}; }
  Point Heading() const { return {x1 + 10 + 20, y1 + 40 + 20}; }
};

// Where the recorded drawing put a text first (a bold one is drawn twice,
// the second time 1 px further right).
Point Drawn_At(const std::string &text) {
  Point at = {-1, -1};
  const std::string quoted = "\"" + text + "\"";
  for (const std::string &line : Zek_Px_Recorded())
    if (line.compare(0, 7, "pxText ") == 0 && line.find(quoted) != std::string::npos &&
        sscanf(line.c_str(), "pxText %d %d", &at.x, &at.y) == 2)
      break;
  return at;
}

class EndDialogTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Zek_Px_Record_Stop();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  int Ask(const std::string &script) {
    Zek_Load_Event_Script_Text(script.c_str());
    Zek_Px_Record_Start();
    const int answer = Ask_End_Of_Editing();
    Zek_Px_Record_Stop();
    return answer;
  }
};

TEST_F(EndDialogTest, AnswersLayoutsAndPlace) {
  // Two choices: 260 x 155 with its top 77 px above the screen centre.
  Dialog two = {512 - 130, 384 - 77, 260, 155};
  const struct {
    std::string script;
    int answer;
  } two_choices[] = {
      {Click(two.Ok()), END_SAVE},
      {Click(two.Choice(56)) + Click(two.Ok()), END_WITHOUT_SAVE},
      // The preset is "speichern und beenden" again at every call.
      {Click(two.Ok()), END_SAVE},
      {Click(two.Choice(56)) + Click(two.Cancel()), END_CANCEL},
  };
  for (const auto &c : two_choices) {
    EXPECT_EQ(Ask(c.script), c.answer) << c.script;
    const Point heading = Drawn_At("Bearbeitungszustand");
    EXPECT_EQ(heading.x, two.Heading().x);
    EXPECT_EQ(heading.y, two.Heading().y);
    EXPECT_EQ(Drawn_At("beenden ohne zu speichern").y, two.y1 + 40 + 56);
    EXPECT_EQ(Drawn_At("berechnen und speichern").x, -1);
  }

  {
    // Application 166: three choices, 195 high and 97 px above the centre;
    // the middle one is 2.
    Scoped_Env mode("ZEK_APPLICATION_NUMBER", "166");
    const Dialog three = {512 - 130, 384 - 97, 260, 195};
    EXPECT_EQ(Ask(Click(three.Ok())), END_SAVE);
    EXPECT_EQ(Drawn_At("(Aktualisierung der Druckliste)").y, three.y1 + 40 + 50);
    EXPECT_EQ(Drawn_At("(Druckliste wird nicht neu erstellt)").y, three.y1 + 40 + 80);
    EXPECT_EQ(Ask(Click(three.Choice(68)) + Click(three.Ok())), END_SAVE_NO_CALC);
    EXPECT_EQ(Ask(Click(three.Choice(98)) + Click(three.Ok())), END_WITHOUT_SAVE);
    EXPECT_EQ(Drawn_At("speichern und beenden").x, -1);
  }

  // Dragged by its title bar 40 px right and 30 px down, it opens there the
  // next time.
  const Point title = {two.x1 + 60, two.y1 + 12};
  EXPECT_EQ(Ask("drag " + std::to_string(title.x) + " " + std::to_string(title.y) + " " +
                std::to_string(title.x + 40) + " " + std::to_string(title.y + 30) + "\n" +
                Click({two.Ok().x + 40, two.Ok().y + 30})),
            END_SAVE);
  two.x1 += 40;
  two.y1 += 30;
  EXPECT_EQ(Ask(Click(two.Ok())), END_SAVE);
  EXPECT_EQ(Drawn_At("Bearbeitungszustand").y, two.Heading().y);

  // A screen at most 70 + 104 px high: the choices scroll in a window of
  // NPIXEL_Y - 105 px, the dialog is NPIXEL_Y - 20 high and centred on the
  // screen's height; 223 + 17 px for the choices and the slider.
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  NPIXEL_Y = 174;
  ASSERT_EQ(Init_Grafik_Mode(), 1);
  Init_Prop_Sheets();
  const Dialog small = {two.x1, (174 - 154) / 2, 223 + 17 + 20, 154};
  EXPECT_EQ(Ask(Click(small.Choice(56)) + Click(small.Ok())), END_WITHOUT_SAVE);
  EXPECT_EQ(Drawn_At("Bearbeitungszustand").y, small.Heading().y);
}

} // namespace
