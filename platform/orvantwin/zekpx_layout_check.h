// Layout check of a drawn screen, from the layout record of the px layer
// (zekpx_record.h): which drawn texts collide with other texts, with lines
// and outlines, and with filled shapes and pictures, and which pictures
// later items cover.
//
// A text's extent is the box of its inked glyphs. Two things collide when
// fewer pixels than the clearance lie clear between them: with a clearance
// of 1 they may not touch, with 2 they also want a clear pixel between
// them, with 0 only overlapping counts (-1: overlapping by 2 px or more).
// - text and text: a glyph box of one and a glyph box of the other, side by
//   side on a line (rows in common, rules.beside: fewer clear pixels than a
//   word space run the two together) or one above the other (columns in
//   common, rules.above). A text and its index (the next text drawn, on a
//   base line 1 to 6 px off its own, set from within 2 px of the end of one
//   of its glyphs, the last or one before blanks left for it, and clear of
//   the others; an index led by blanks is set where its ink starts) are one
//   label;
// - a text and a line, outline, fill or picture (rules.other): the text's
//   extent and a pixel the other item left showing. The text's ground does
//   not count: the last fill or picture drawn before it whose shape holds
//   the whole extent (a picture seen through there, leaving no pixel in the
//   extent, is passed over), or else the fills of one colour drawn after
//   that which hold the extent together (a cell drawn in two boxes). Nor do
//   the fills and pictures under the ground (seen only beyond its edge),
//   nor a line or fill in the ground's colour (it cannot be seen there),
//   unless it was drawn after the text over its glyphs (it cut them);
// - the text's own figure (the items of its group: a dimension line with
//   its end marks) and the ticks at the ends of its dimension line (lines
//   of at most 25 px centred within 1 px on an end and across it) count
//   only with their pixels on its glyph boxes or touching them (beside a
//   box's side, with no clear pixel between);
// - a picture drawn from a file and an item drawn after it that reaches
//   beyond the picture's drawn box: a pixel the later item plotted over one
//   the picture had plotted covers part of the picture. Pixels left out in
//   its key colour may be taken, an item drawn wholly inside the picture
//   was set onto it (a value in a form's cell), and of the picture's own
//   figure nothing counts; the marks drawn through one-bit masks are no
//   such pictures.
// A text that left no pixel showing is hidden and checks nothing.
#ifndef ORVANTWIN_ZEKPX_LAYOUT_CHECK_H
#define ORVANTWIN_ZEKPX_LAYOUT_CHECK_H

#include <string>
#include <vector>

#include "platform/orvantwin/zekpx_record.h"

struct Zek_Layout_Collision {
  int text;          // index of the text item (or of the picture covered)
  int other;         // index of the other item
  int own;           // 1 when the other is part of the text's own figure
  Zek_Layout_Box at; // where they meet: the pixels of the other in the
                     // text's boxes or the picture's, or the overlap of two
                     // glyph boxes
};

// The collisions of the record, ordered by the text's (or picture's) and
// then the other item's drawing order; two texts are reported once, the
// earlier first.
// The clearances: between two texts side by side and one above the other,
// and between a text and anything else (lines, fills, pictures; its own
// figure only counts on or touching its glyphs). With picture_ground 0 a
// picture is never a text's ground: a text on a picture collides with it.
// With pictures 0 the pictures covered by later items are not reported.
struct Zek_Layout_Rules {
  int beside = 3;
  int above = 1;
  int other = 2;
  int picture_ground = 1;
  int pictures = 1;
};
std::vector<Zek_Layout_Collision> Zek_Check_Layout(const Zek_Layout_Record &record,
                                                   Zek_Layout_Rules rules = {});
// The same with what Zek_Layout_Showing counted on the record.
std::vector<Zek_Layout_Collision> Zek_Check_Layout(const Zek_Layout_Record &record,
                                                   Zek_Layout_Rules rules,
                                                   const std::vector<int> &showing);

// How many pixels of the map each item left showing, by item index + 1
// (entry 0 for the pixels of none).
std::vector<int> Zek_Layout_Showing(const Zek_Layout_Record &record);

// An item in words: its kind, then the text in double quotes (UTF-8), or
// the call with the colour as "r,g,b", or the picture's file ("text "p1-2"",
// "line pxLine 0,0,0", "fill pxFill 130,130,130", "picture act_but.bmp").
std::string Zek_Layout_Item_Words(const Zek_Layout_Item &item);
// A box as "(x1,y1)-(x2,y2)".
std::string Zek_Layout_Box_Words(const Zek_Layout_Box &box);
// One collision without places: "text "p1-2" x line pxLine 0,0,0", with
// "own " before the other item of the text's own figure.
std::string Zek_Layout_Collision_Key(const Zek_Layout_Record &record,
                                     const Zek_Layout_Collision &collision);
// One collision with the text's extent, the other's drawn box and where they
// meet: "text "p1-2" (10,20)-(30,32) x line pxLine 0,0,0 (5,25)-(80,25) at
// (10,25)-(30,25)".
std::string Zek_Layout_Collision_Words(const Zek_Layout_Record &record,
                                       const Zek_Layout_Collision &collision);

#endif
