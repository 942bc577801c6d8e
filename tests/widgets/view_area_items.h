// The items a page built into a scrollable view area, as the page tests
// query them: all of a kind in the order added, the one bound to a
// variable, and how often a text stands there.
#ifndef TESTS_WIDGETS_VIEW_AREA_ITEMS_H
#define TESTS_WIDGETS_VIEW_AREA_ITEMS_H

#include <string>
#include <vector>

#include "widgets/viewarea.h"

// The items of the kind (0: all) in the order added.
inline std::vector<const Scrollable_View_Item *> View_Area_Items(int area, int kind = 0) {
  std::vector<const Scrollable_View_Item *> items;
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  if (!a) return items;
  for (const Scrollable_View_Item *it = a->first_item; it; it = it->next)
    if (!kind || it->kind == kind) items.push_back(it);
  return items;
}

// The first item of the kind bound to the variable (the number of a float
// field, the int of the others), or null.
inline const Scrollable_View_Item *View_Area_Bound(int area, int kind, const void *variable) {
  for (const Scrollable_View_Item *it : View_Area_Items(area, kind)) {
    const void *bound = it->kind == SVI_FLOAT_FIELD ? static_cast<const void *>(it->number)
                                                    : static_cast<const void *>(it->variable);
    if (bound == variable) return it;
  }
  return nullptr;
}

// The number of text items showing the text.
inline int View_Area_Count_Texts(int area, const std::string &text) {
  int n = 0;
  for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
    if (it->text && text == it->text) n++;
  return n;
}

#endif
