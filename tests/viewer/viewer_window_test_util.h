// What scenex's window shows in its view area: the picture item over the
// area less a 10-pixel margin, then the hint text.
#ifndef TESTS_VIEWER_VIEWER_WINDOW_TEST_UTIL_H
#define TESTS_VIEWER_VIEWER_WINDOW_TEST_UTIL_H

#include <gtest/gtest.h>

#include <vector>

#include "widgets/viewarea.h"

// Checks the area's first item: a draw function of the given data over
// (10, 10, w - 10, h - 10) of the area. Returns the item after it (the
// hint text), or null when the picture item is missing.
template <typename Draw_Function>
const Scrollable_View_Item *Expect_Picture_Item(int area, const void *user_data,
                                                Draw_Function draw) {
  int w = 0, h = 0;
  Get_Scrollable_View_Area_Size(area, &w, &h);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  const Scrollable_View_Item *picture = a ? a->first_item : nullptr;
  EXPECT_NE(picture, nullptr);
  if (!picture) return nullptr;
  EXPECT_EQ(picture->kind, SVI_DRAW_FUNCTION);
  EXPECT_EQ(std::vector<int>({picture->x1, picture->y1, picture->x2, picture->y2}),
            std::vector<int>({10, 10, w - 10, h - 10}));
  EXPECT_EQ(picture->user_data, user_data);
  EXPECT_EQ(picture->draw_function, draw);
  return picture->next;
}

#endif
