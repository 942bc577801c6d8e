// Layout check of a drawn screen, from the layout record of the px layer
// (zekpx_record.h): which drawn texts collide with other texts, with lines
// and outlines, and with filled shapes and pictures.
//
// A text's extent is the box of its inked glyphs. The rules, each with a
// clearance: another item within that many pixels of the text collides too
// (1 px: touching counts).
// - text and text: a glyph box of one comes within the clearance of a glyph
//   box of the other;
// - a line, outline, fill or picture and a text: a pixel it left showing
//   lies within the clearance of the text's extent. The text's ground, the
//   last fill or picture drawn before it whose shape holds the whole
//   extent, does not count, nor does a line or fill in the ground's colour
//   (it cannot be seen there);
// - the text's own figure (the items of its group: a dimension line with
//   its end marks) and the ticks at the ends of its dimension line (lines
//   centred within 1 px on an end and across it) count only with their
//   pixels inside its glyph boxes.
// A text that left no pixel showing is hidden and checks nothing.
#ifndef ORVANTWIN_ZEKPX_LAYOUT_CHECK_H
#define ORVANTWIN_ZEKPX_LAYOUT_CHECK_H

#include <string>
#include <vector>

#include "platform/orvantwin/zekpx_record.h"

struct Zek_Layout_Collision {
  int text;          // index of the text item
  int other;         // index of the other item
  int own;           // 1 when the other is part of the text's own figure
  Zek_Layout_Box at; // where they meet: the pixels of the other in the
                     // text's boxes, or the overlap of two glyph boxes
};

// The collisions of the record, ordered by the text's and then the other
// item's drawing order; two texts are reported once, the earlier first.
std::vector<Zek_Layout_Collision> Zek_Check_Layout(const Zek_Layout_Record &record,
                                                   int clearance = 1);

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
