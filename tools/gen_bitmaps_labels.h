// Labels of the generated pictures: texts set in the page font through the
// GUI library, and the places of the force names of the sign-convention
// pictures, kept clear of the arrows and of each other.
#ifndef TOOLS_GEN_BITMAPS_LABELS_H
#define TOOLS_GEN_BITMAPS_LABELS_H

#include <cstddef>
#include <utility>
#include <vector>

// A text as the page draws it: the coverage (0 to 255) of its inked box,
// width x height, whose top left corner lies dx, dy from the pen position
// (start of the base line).
struct Label_Ink {
  int width = 0, height = 0;
  int dx = 0, dy = 0;
  std::vector<unsigned char> coverage;
};

// Sets text in the font (a ZEK_FONT_* word) on the GUI library's frame
// buffer; 1 when the text left ink.
int Render_Page_Text(const char *text, int font, Label_Ink *ink);

struct Label_Box {
  int x1, y1, x2, y2; // inclusive
};

// The picture's pixels that labels keep clear of (the force arrows).
struct Label_Field {
  int width = 0, height = 0;
  std::vector<unsigned char> taken;
  int Taken(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && taken[static_cast<size_t>(y) * width + x];
  }
};

// 1 when the box lies inside the field and at least clearance clear
// pixels lie between it and every taken pixel, placed box and the edge.
int Label_Is_Clear(const Label_Field &field, const std::vector<Label_Box> &placed,
                   const Label_Box &box, int clearance);

// The clear place of a width x height label nearest to its wished top left
// corner (x, y), at most reach pixels off; 0 when there is none.
int Place_Label(const Label_Field &field, const std::vector<Label_Box> &placed, int width,
                int height, int x, int y, int clearance, int reach, Label_Box *out);

// The labels that crowd: (label, other label) pairs, or (label, -1) for a
// label that comes near a taken pixel or the edge.
std::vector<std::pair<int, int>>
Label_Collisions(const Label_Field &field, const std::vector<Label_Box> &labels, int clearance);

#endif
