// Fixture of the headless input-page tests: a modal sheet with one view
// area, the rule edition set to 2005 and restored, the item queries of the
// built page and the colours the inputs give their items.
#ifndef TESTS_MATERIAL_INPUT_PAGE_FIXTURE_H
#define TESTS_MATERIAL_INPUT_PAGE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"

// The steel grade input state is process-wide: every test starts with its
// lists unprepared.
class InputPageTest : public Modal_Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Empties the page and the ring of item colour cells, as a register page
  // does before it adds its inputs.
  void Begin_Page();
  // Replaces the sheet by a frameless one over the whole 1024 × 768 frame
  // with one view area over (x1, y1)-(x2, y2), for the pictures of a page.
  void Open_Frame_Sized_Page(int x1, int y1, int x2, int y2);

  // The items of the kind (0: all) in the order added.
  std::vector<const Scrollable_View_Item *> Items(int kind = 0) const;
  // The nth text item showing that text, or null.
  const Scrollable_View_Item *Text(const std::string &text, int nth = 0) const;
  // The texts that start at x (the line labels of an input), top to bottom.
  std::vector<std::string> Texts_At(int x) const;
  std::vector<const Scrollable_View_Item *> Fields() const { return Items(SVI_FLOAT_FIELD); }
  std::vector<const Scrollable_View_Item *> Choices() const { return Items(SVI_CHOICE_FIELD); }
  // The first item of the kind bound to the variable (the number of a float
  // field, the int of the others), or null.
  const Scrollable_View_Item *Bound(int kind, const void *variable) const;
  const Scrollable_View_Item *Field(const double *v) const { return Bound(SVI_FLOAT_FIELD, v); }
  const Scrollable_View_Item *Box(const int *v) const { return Bound(SVI_CHECK_BOX, v); }
  const Scrollable_View_Item *Choice(const int *v) const { return Bound(SVI_CHOICE_FIELD, v); }

  static constexpr int BLACK = ZEK_COLOR_RGB(0, 0, 0);
  static constexpr int GREY_192 = ZEK_COLOR_RGB(192, 192, 192);
  static constexpr int GREY_160 = ZEK_COLOR_RGB(160, 160, 160);
  static constexpr int GREY_130 = ZEK_COLOR_RGB(130, 130, 130);
  static constexpr int BROWN = ZEK_COLOR_RGB(128, 64, 0);
  static constexpr int GREEN = ZEK_COLOR_RGB(0, 128, 0);
  static constexpr int RED = ZEK_COLOR_RGB(255, 0, 0);
  static constexpr int BLUE = ZEK_COLOR_RGB(4, 2, 252);

  int area = -1;
  int saved_version = 0;
};

#endif
