// The material and bolt caption of a side.

#include <cstring>

#include "material/bolt.h"
#include "material/stbmat.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"

namespace {

// Appends piece to text, after a comma when text is not empty.
void Append_Piece(char *text, size_t size, const char *piece, int comma) {
  char scratch[64];
  size_t used = strlen(text);
  if (comma && used) {
    snprintf(text + used, size - used, "%s", ",");
    used = strlen(text);
  }
  snprintf(scratch, sizeof scratch, "%s", piece);
  snprintf(text + used, size - used, "%s", scratch);
}

} // namespace

void Draw_Sketch_Caption(Joint_Sketch_Side *side) {
  if (!side || !side->side || !side->model || !side->geometry) return;
  const Joint_Model &m = *side->model;
  const Connection_Side &cs = *side->side;
  const int kind = cs.Connection_Kind;
  const int splice = side->geometry->Configuration == JOINT_BEAM_SPLICE;
  const int cover_splice = Is_Cover_Plate_Splice(side->geometry);
  // The bolts of a cover-plate splice are named only when all are the
  // model's one bolt set.
  const Bolt_Record &bolt = cover_splice ? m.Bolt : cs.Bolt;

  int with_bolt = kind != CONNECTION_WELDED;
  if ((kind == CONNECTION_FLANGE_ANGLES || cover_splice) && !m.Uniform_Bolts) with_bolt = 0;
  if (bolt.Non_Standard_Size) with_bolt = 0;
  if (!with_bolt && !m.Uniform_Steel_Grade) return;

  const double c = side->c, s = side->s, H = side->H;
  Set_Sketch_Color(Sketch_Line_Color);
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 7);
  double y = H + 1.2 * c;

  char text[160] = "";
  if (m.Uniform_Steel_Grade)
    Append_Piece(text, sizeof text, Get_Steel_Grade_Name(m.Material.user_defined, m.Material.grade),
                 0);
  if (with_bolt) {
    Append_Piece(text, sizeof text, Get_Bolt_Size_Text(bolt.Size_Index), 1);
    if (!bolt.Own_Strengths) {
      Append_Piece(text, sizeof text, Get_Bolt_Class_Text(bolt.Class_Index), 1);
      if (bolt.Preloaded) Append_Piece(text, sizeof text, "(HV)", 0);
    }
  }

  double x = side->x_F;
  if (kind == CONNECTION_END_PLATE)
    x += cs.End_Plate.t * s;
  else if (kind == CONNECTION_FLANGE_ANGLES)
    x += cs.Angle_Gap * s;
  if (T_Joint_Vertical) x += 0.6 * c * s;

  if (cover_splice) {
    Plot_Text_Aligned(x, y, 0, 4, "%s", text);
  } else if (splice) {
    Plot_Text_Aligned(x, y, 2, 4, "%s", text);
  } else {
    if (side->rib || side->haunch) y = H;
    // In the sketch of the whole joint both captions stand outside their
    // column faces, the left one ending there, so that they never meet.
    const int ends_at_x = side->selector == 2 ? side->s < 0 : side->selector != 0;
    if (ends_at_x)
      Plot_Text_Aligned(x - 0.5 * c, y, 2, 1, "%s", text);
    else
      Plot_Text_Aligned(x + 0.5 * c, y, 2, 3, "%s", text);
  }
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
}
