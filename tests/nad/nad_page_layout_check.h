// Layout check of a drawn national-annex page: its collisions under the
// screen layout check's rules (tests/common/screen_layout.h), held by the
// tests to the list of tests/fixtures/screen_layout/allowed_more.txt as
// screens "nad <page> <state>"; besides, no text lies on a picture item
// (a text on a picture item collides with it wherever the picture shows)
// and no text item of the explanation column runs past its right edge.
#ifndef TESTS_NAD_NAD_PAGE_LAYOUT_CHECK_H
#define TESTS_NAD_NAD_PAGE_LAYOUT_CHECK_H

#include <algorithm>
#include <string>
#include <vector>

#include "common/screen_layout.h"
#include "nad/nad_sheet.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_layout_check.h"
#include "platform/orvantwin/zekpx_record.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"

// The page drawn into the view area, checked whole: its collisions added
// to found as screen "nad <screen>", and the problems with pictures and the
// explanation column returned, one line each (empty when there are none).
inline std::vector<std::string> NAD_Page_Layout_Problems(int area, const std::string &screen,
                                                         std::vector<screen_layout::Found> *found) {
  const int w = NPIXEL_X, h = NPIXEL_Y;
  int x0 = 0, y0 = 0;
  Get_Scrollable_View_Area_Origin(area, &x0, &y0);
  screen_layout::Record_Whole_Area(area, x0, y0, 0);
  screen_layout::Collect("nad " + screen, found);
  const Zek_Layout_Record &record = Zek_Layout_Recorded();
  // Where the picture items and the text items stand on the screen.
  std::vector<Zek_Layout_Box> pictures;
  for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_PICTURE))
    pictures.push_back({x0 + it->x1, y0 + it->y1, x0 + it->x2, y0 + it->y2});
  auto Is_Text_Item = [&](const Zek_Layout_Item &item) {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
      if (it->text && item.text == it->text && item.x == x0 + it->x1 && item.y == y0 + it->y1)
        return true;
    return false;
  };
  std::vector<std::string> problems;
  Zek_Layout_Rules on_pictures;
  on_pictures.beside = on_pictures.other = 0;
  on_pictures.above = -1;
  on_pictures.picture_ground = 0;
  for (const Zek_Layout_Collision &c : Zek_Check_Layout(record, on_pictures)) {
    const Zek_Layout_Item &other = record.items[static_cast<size_t>(c.other)];
    bool on_picture = false;
    for (const Zek_Layout_Box &p : pictures)
      on_picture |= other.kind == ZEK_LAYOUT_PICTURE && other.drawn.x1 >= p.x1 &&
                    other.drawn.y1 >= p.y1 && other.drawn.x2 <= p.x2 && other.drawn.y2 <= p.y2;
    if (on_picture) problems.push_back(Zek_Layout_Collision_Words(record, c));
  }
  // The text items that start in the explanation column and end past it,
  // in page coordinates.
  for (const Zek_Layout_Item &item : record.items) {
    if (item.kind != ZEK_LAYOUT_TEXT || item.x - x0 < NAD_SHEET_TEXT_BOX_LEFT ||
        !Is_Text_Item(item))
      continue;
    int right = -1;
    for (const Zek_Layout_Box &g : item.glyphs) right = std::max(right, g.x2 - x0);
    if (right >= NAD_SHEET_RIGHT)
      problems.push_back(Zek_Layout_Item_Words(item) + " ends at x " + std::to_string(right + 1) +
                         ", past " + std::to_string(NAD_SHEET_RIGHT));
  }
  EXPECT_EQ(Zek_Frame_Resize(w, h), 1);
  return problems;
}

#endif
