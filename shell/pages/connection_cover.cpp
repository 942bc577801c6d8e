// The cover-plate blocks of a cover-plate splice on the connection page:
// each set under its heading in a pale orange box, the top flange in the
// first column, the web and the bottom flange in a second one beside it
// (one column while the joint is shown in the separate window), and the
// position of the web plates before the web section.
#include <cstring>

#include "shell/pages/connection_page_int.h"
#include "shell/pages/cover_plate_sections.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// The heading of a block in its box; *y moves below it.
void Add_Block_Heading(const Connection_Page_Context *c, int x, int *y, const char *heading) {
  Add_Box_to_Scrollable_View_Area(c->area, x - 5, *y - 15, x + 310, *y + 6, UI_Palette.UI_Apricot);
  Add_Text_to_Scrollable_View_Area(c->area, x, *y, heading, UI_Palette.UI_Font_Bold,
                                   UI_Palette.UI_Black, 0);
}

// The vertical position of the web plates: on the system line, centred on
// the web (the beams differ) or the beam, or at the distance z_lw below the
// left beam's top edge.
void Add_Web_Position(const Connection_Page_Context *c, int x, int *y) {
  Joint_Geometry_Block *g = c->geometry;
  int *cell = Group_Cell(c, 1);
  const int colour = Text_Colour(c->enabled);
  const int normal = UI_Palette.UI_Font_Normal;
  const int same_beams = Compare_Profile_Records(&g->Right_Side().Beam, &g->Left_Side().Beam);
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x + 20, *y,
                                           "Laschen mittig bzgl. der Systemlinie", normal, colour,
                                           WEB_COVER_ON_SYSTEM_LINE, &g->Web_Cover_Position, cell);
  *y += c->paragraph_step;
  Add_Radio_Button_to_Scrollable_View_Area(
      c->area, x + 20, *y,
      same_beams ? "Laschen mittig bzgl. des Trägers" : "Laschen mittig bzgl. des Stegs", normal,
      colour, WEB_COVER_ON_BEAM, &g->Web_Cover_Position, cell);
  *y += c->paragraph_step;
  Add_Radio_Button_to_Scrollable_View_Area(c->area, x + 20, *y, "Laschenabstand", normal, colour,
                                           WEB_COVER_BY_OFFSET, &g->Web_Cover_Position, cell);
  int *offset_cell = Group_Cell(c, g->Web_Cover_Position == WEB_COVER_BY_OFFSET);
  const int offset_colour = Text_Colour(*offset_cell);
  Add_Text_to_Scrollable_View_Area(c->area, x + 128, *y, "OK Träger links", normal, offset_colour,
                                   0);
  Add_Text_to_Scrollable_View_Area(c->area, x + 226, *y, "z", normal, offset_colour, 0);
  // Right after the "z" at x+232, two clear pixels before the field's frame.
  Add_Text_to_Scrollable_View_Area(c->area, x + 232, *y + 2, "lw", UI_Palette.UI_Font_Small,
                                   offset_colour, 0);
  Add_Float_Field_to_Scrollable_View_Area(c->area, x + 250, *y, &Page_State.Web_Plate_Offset,
                                          "%6.1f", normal, offset_colour, offset_cell);
  Add_Text_to_Scrollable_View_Area(c->area, x + 315, *y, "mm", normal, Unit_Colour(*offset_cell),
                                   0);
  *y += c->line_step;
}

void Fill_Set(const Connection_Page_Context *c, Cover_Plate_Set *set, int index, int x, int *y,
              int *bottom) {
  const Joint_Geometry_Block *g = c->geometry;
  Fill_Cover_Plate_Section(set, index, c->area, x, y, c->line_step, c->paragraph_step,
                           c->page_width, c->enabled, g->Uniform_Steel_In_Effect,
                           g->Uniform_Bolts_In_Effect, c->further_settings, bottom);
}

// "Gurtlaschen unten", unless the top flange's plates stand for them.
void Add_Bottom_Block(const Connection_Page_Context *c, int x, int *y, int *bottom) {
  if (Page_State.Cover_Top_Equals_Bottom) return;
  *y += 6;
  Add_Block_Heading(c, x, y, "Gurtlaschen unten");
  *y += c->line_step;
  Fill_Set(c, &c->geometry->Cover_Bottom, COVER_PLATE_BOTTOM_FLANGE, x, y, bottom);
}

void Add_Web_Block(const Connection_Page_Context *c, int x, int *y, int *bottom) {
  Joint_Geometry_Block *g = c->geometry;
  *y += 6;
  Add_Block_Heading(c, x, y, "Steglaschen");
  *y += c->line_step;
  if (g->Cover_Web.Present) Add_Web_Position(c, x, y);
  Fill_Set(c, &g->Cover_Web, COVER_PLATE_WEB, x, y, bottom);
}

} // namespace

void Add_Cover_Plate_Blocks(const Connection_Page_Context *c, int second_column_x,
                            int second_column_y) {
  Joint_Geometry_Block *g = c->geometry;
  const int one_column = second_column_x <= c->x;
  int bottom = *c->y;
  Set_Cover_Plate_Page_Splice(g->Beam_Gap, g->Check_Bolt_Spacing > BOLT_SPACING_OFF);

  // The top flange opens the first column.
  int *y = c->y;
  *y += 6;
  Add_Block_Heading(c, c->x, y, "Gurtlaschen oben");
  Add_Check_Box_to_Scrollable_View_Area(
      c->area, c->x + 150, *y, "= unten",
      Page_State.Cover_Top_Equals_Bottom ? UI_Palette.UI_Font_Bold : UI_Palette.UI_Font_Normal,
      Text_Colour(c->enabled), &Page_State.Cover_Top_Equals_Bottom, Group_Cell(c, 1));
  *y += c->line_step;
  Fill_Set(c, &g->Cover_Top, COVER_PLATE_TOP_FLANGE, c->x, y, &bottom);

  if (one_column) {
    // Below it the bottom flange, then the web.
    Add_Bottom_Block(c, c->x, y, &bottom);
    Add_Web_Block(c, c->x, y, &bottom);
  } else {
    // Beside it the web, then the bottom flange.
    int second = second_column_y;
    Add_Web_Block(c, second_column_x, &second, &bottom);
    Add_Bottom_Block(c, second_column_x, &second, &bottom);
    if (second > bottom) bottom = second;
  }
  if (*y > bottom) bottom = *y;
  *y = bottom;
}
