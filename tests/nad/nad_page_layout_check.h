// Layout check of a drawn national-annex page: no two texts overlap, no text
// lies on a picture, and no text of the explanation column runs past its
// right edge. A text's box is its measured width (blanks at either end not
// counted, they only place it) by the pixel height of its font, from the
// base line up by four fifths of that height and down by one fifth.
#ifndef TESTS_NAD_NAD_PAGE_LAYOUT_CHECK_H
#define TESTS_NAD_NAD_PAGE_LAYOUT_CHECK_H

#include <string>
#include <vector>

#include "nad/nad_sheet.h"
#include "platform/orvantwin/zekgui.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

namespace nad_layout {

struct Box {
  int x1, y1, x2, y2; // x2, y2 exclusive
  const Scrollable_View_Item *item;
};

// Pixels per em of the screen fonts (the fonts' table in the GUI library).
inline int Font_Pixel_Height(int font) {
  switch (font & ZEK_FONT_NUMBER_MASK) {
  case ZEK_FONT_LARGE:
  case ZEK_FONT_LARGE_BOLD:
    return 14;
  case ZEK_FONT_SMALL:
  case ZEK_FONT_FIXED_SMALL:
    return 10;
  case ZEK_FONT_HINT:
    return 11;
  default:
    return 12;
  }
}

// The inked boxes of a text item: one per piece between runs of two or more
// blanks (such a gap leaves room for an index placed into it); none for a
// text of blanks only.
inline std::vector<Box> Text_Boxes(const Scrollable_View_Item *it) {
  const std::string text = it->text ? it->text : "";
  const int h = Font_Pixel_Height(it->font);
  const int below = h / 5;
  std::vector<Box> boxes;
  size_t start = text.find_first_not_of(' ');
  while (start != std::string::npos) {
    size_t end = text.find("  ", start);
    if (end == std::string::npos) end = text.find_last_not_of(' ') + 1;
    const int lead = Get_Text_Width_In_Font(text.substr(0, start).c_str(), it->font);
    const int width = Get_Text_Width_In_Font(text.substr(start, end - start).c_str(), it->font);
    boxes.push_back(
        {it->x1 + lead, it->y1 - (h - below), it->x1 + lead + width, it->y1 + below, it});
    start = text.find_first_not_of(' ', end);
  }
  return boxes;
}

inline bool Overlap(const Box &a, const Box &b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

inline std::string Describe(const Box &b) {
  return "\"" + std::string(b.item->text ? b.item->text : "") + "\" at (" +
         std::to_string(b.item->x1) + ", " + std::to_string(b.item->y1) + ")";
}

} // namespace nad_layout

// The layout problems of the page drawn into the view area, one line each;
// empty when the page is clean.
inline std::vector<std::string> NAD_Page_Layout_Problems(int area) {
  using namespace nad_layout;
  std::vector<Box> texts, pictures;
  for (const Scrollable_View_Item *it : View_Area_Items(area)) {
    if (it->kind == SVI_TEXT)
      for (const Box &box : Text_Boxes(it)) texts.push_back(box);
    if (it->kind == SVI_PICTURE) pictures.push_back({it->x1, it->y1, it->x2 + 1, it->y2 + 1, it});
  }
  std::vector<std::string> problems;
  for (size_t i = 0; i < texts.size(); i++) {
    const Box &t = texts[i];
    for (size_t j = i + 1; j < texts.size(); j++)
      if (t.item != texts[j].item && Overlap(t, texts[j]))
        problems.push_back(Describe(t) + " overlaps " + Describe(texts[j]));
    for (const Box &p : pictures)
      if (Overlap(t, p))
        problems.push_back(Describe(t) + " lies on the picture " + std::string(p.item->text) +
                           " (" + std::to_string(p.y1) + " to " + std::to_string(p.y2 - 1) + ")");
    if (t.item->x1 >= NAD_SHEET_TEXT_BOX_LEFT && t.x2 > NAD_SHEET_RIGHT)
      problems.push_back(Describe(t) + " ends at x " + std::to_string(t.x2) + ", past " +
                         std::to_string(NAD_SHEET_RIGHT));
  }
  return problems;
}

#endif
