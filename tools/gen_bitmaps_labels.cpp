// Labels of the generated pictures: page-font texts and clear places.
#include "tools/gen_bitmaps_labels.h"

#include <algorithm>
#include <cstring>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

// The frame the texts are set on: wide enough for a column head, with the
// pen at (PEN_X, PEN_Y).
enum { FRAME_W = 200, FRAME_H = 60, PEN_X = 20, PEN_Y = 40 };

// Fewer than clearance clear pixels between the two boxes.
int Boxes_Crowd(const Label_Box &a, const Label_Box &b, int clearance) {
  // With clearance 2, a box ending at x 10 crowds one starting at x 12, since only column 11 is
  // clear, but not one starting at x 13. Both axes must be near, so boxes far apart in y do not
  // crowd.
  return b.x1 <= a.x2 + clearance && a.x1 - clearance <= b.x2 && b.y1 <= a.y2 + clearance &&
         a.y1 - clearance <= b.y2;
}

} // namespace

int Render_Page_Text(const char *text, int font, Label_Ink *ink) {
  if (!text || !ink) return 0;
  *ink = Label_Ink();
  if (!Zek_Frame_Surface() && !Zek_Frame_Create(FRAME_W, FRAME_H)) return 0;
  pxView(0, 0, FRAME_W - 1, FRAME_H - 1);
  // The scan below counts any pixel other than 0xFFFFFF as ink, so the whole frame is painted over
  // first; otherwise an earlier text would be measured too.
  pxFgc(15);
  pxRect(0, 0, FRAME_W - 1, FRAME_H - 1);
  pxFgc(0);
  Pop_RFont(font);
  pxText(PEN_X, PEN_Y, text, -1);
  Push_RFont();
  // The box starts inside out, so the first ink pixel sets all four sides; x2 still at -1 means no
  // ink.
  int x1 = FRAME_W, y1 = FRAME_H, x2 = -1, y2 = -1;
  for (int y = 0; y < FRAME_H; y++)
    for (int x = 0; x < FRAME_W; x++)
      if (Zek_Frame_Pixel(x, y) != 0xFFFFFF) {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
      }
  if (x2 < 0) return 0;
  ink->width = x2 - x1 + 1;
  ink->height = y2 - y1 + 1;
  // Ink that starts at column 21, row 32 gives dx 1 and dy -8.
  ink->dx = x1 - PEN_X;
  ink->dy = y1 - PEN_Y;
  ink->coverage.resize(static_cast<size_t>(ink->width) * ink->height);
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++) {
      const long p = Zek_Frame_Pixel(x, y);
      // White paper gives coverage 0 and black 255; a grey of 128 gives 127.
      const int grey = static_cast<int>(((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3);
      ink->coverage[static_cast<size_t>(y - y1) * ink->width + (x - x1)] =
          static_cast<unsigned char>(255 - grey);
    }
  return 1;
}

int Label_Is_Clear(const Label_Field &field, const std::vector<Label_Box> &placed,
                   const Label_Box &box, int clearance) {
  // Taken() answers 0 outside the field, so the edge needs its own test. In a field 100 wide,
  // clearance 2 lets x2 reach 97.
  if (box.x1 - clearance < 0 || box.y1 - clearance < 0 || box.x2 + clearance >= field.width ||
      box.y2 + clearance >= field.height)
    return 0;
  for (int y = box.y1 - clearance; y <= box.y2 + clearance; y++)
    for (int x = box.x1 - clearance; x <= box.x2 + clearance; x++)
      if (field.Taken(x, y)) return 0;
  for (const Label_Box &p : placed)
    if (Boxes_Crowd(box, p, clearance)) return 0;
  return 1;
}

int Place_Label(const Label_Field &field, const std::vector<Label_Box> &placed, int width,
                int height, int x, int y, int clearance, int reach, Label_Box *out) {
  // The offsets by distance, nearest first; among equals the order of the
  // loops, so that the places are the same at every run.
  std::vector<std::pair<int, std::pair<int, int>>> offsets;
  for (int dy = -reach; dy <= reach; dy++)
    for (int dx = -reach; dx <= reach; dx++)
      if (dx * dx + dy * dy <= reach * reach) offsets.push_back({dx * dx + dy * dy, {dy, dx}});
  // Only the distance is compared, so the sort must be stable: at distance 1 the order stays up,
  // left, right, down.
  std::stable_sort(offsets.begin(), offsets.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (const auto &o : offsets) {
    const Label_Box box = {x + o.second.second, y + o.second.first, x + o.second.second + width - 1,
                           y + o.second.first + height - 1};
    if (Label_Is_Clear(field, placed, box, clearance)) {
      // When no place is found, out keeps its old content.
      if (out) *out = box;
      return 1;
    }
  }
  return 0;
}

std::vector<std::pair<int, int>>
Label_Collisions(const Label_Field &field, const std::vector<Label_Box> &labels, int clearance) {
  std::vector<std::pair<int, int>> found;
  // With no placed boxes the test covers only the field and the edge; a label passed in its own
  // list would crowd itself.
  const std::vector<Label_Box> none;
  for (size_t i = 0; i < labels.size(); i++) {
    if (!Label_Is_Clear(field, none, labels[i], clearance))
      found.push_back({static_cast<int>(i), -1});
    // Starting at i + 1 reports a pair once, smaller index first.
    for (size_t j = i + 1; j < labels.size(); j++)
      if (Boxes_Crowd(labels[i], labels[j], clearance))
        found.push_back({static_cast<int>(i), static_cast<int>(j)});
  }
  return found;
}
