// The plate sizes and offsets of a cover-plate splice as the data check
// derived them for the splice check.
#include "shell/drawing/cover_plate_offsets.h"

#include <cmath>
#include <initializer_list>

#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"

namespace {
double Outer(const Cover_Plate_Set &set, double value) {
  return set.Present ? value : 0.0;
}
double Inner(const Cover_Plate_Set &set, double value) {
  return set.Present && set.Inner_Plates ? value : 0.0;
}
// The heads of a flange set's bolts above its outer plate (washer under
// the head, head 1.2 k) and their nuts below it (washer, nut 1.5 m with the
// bolt end, its chamfer 0.15 d), as the bolt primitive draws them.
void Bolt_Reach(const Cover_Plate_Set &set, int position, double *head, double *nut) {
  *head = *nut = 0.0;
  if (!set.Present) return;
  for (const Cover_Plate_Bolt_Group *group : {&set.Left_Bolts, &set.Right_Bolts}) {
    if (group->n_1 < 1 || !Cover_Bolts_Drawable(group, position)) continue;
    const Bolt_Record &b = group->Bolt;
    *head = std::fmax(*head, (b.Washers == 2 ? b.t_p : 0.0) + 1.2 * b.t_k);
    *nut = std::fmax(*nut, b.t_p + 1.5 * b.t_m + 0.15 * b.d);
  }
}
} // namespace

int Cover_Bolts_Drawable(const Cover_Plate_Bolt_Group *group, int position) {
  return Cover_Plate_Pattern_Taken(group, position) && group->n_1 <= COVER_PLATE_MAX_GROUP_BOLTS &&
         group->n_2 <= COVER_PLATE_MAX_GROUP_BOLTS;
}

void Get_Cover_Splice_Values(const Joint_Geometry_Block *g, Cover_Splice_Values *v) {
  if (!v) return;
  *v = Cover_Splice_Values();
  if (!g) return;
  const Profile_Record &B = g->Side[1].Beam;
  const double g_o = Calc_Splice_Axis_Offset(g);
  const Cover_Plate_Set &top = g->Cover_Top, &web = g->Cover_Web, &bottom = g->Cover_Bottom;
  v->v_1 = Calc_Splice_Top_Edge_Step(g);
  v->v_2 = B.z_s + Calc_Web_Cover_Offset(g) - g_o;
  v->t_1 = Outer(top, top.Outer_Plate.t);
  v->l_1 = Outer(top, top.Outer_Plate.l);
  v->u_1o = Outer(top, top.Outer_Face_Step);
  v->b_1 = Outer(top, top.Outer_Plate.b);
  v->t_1i = Inner(top, top.Inner_Plate.t);
  v->b_1i = Inner(top, top.Inner_Plate.b);
  v->u_1i = Inner(top, top.Inner_Face_Step);
  v->t_w = Outer(web, web.Outer_Plate.t);
  v->b_w = Outer(web, web.Outer_Plate.b);
  v->l_w = Outer(web, web.Outer_Plate.l);
  v->f_w = Outer(web, web.Outer_Face_Step);
  v->t_2 = Outer(bottom, bottom.Outer_Plate.t);
  v->l_2 = Outer(bottom, bottom.Outer_Plate.l);
  v->u_2o = Outer(bottom, bottom.Outer_Face_Step);
  v->b_2 = Outer(bottom, bottom.Outer_Plate.b);
  v->t_2i = Inner(bottom, bottom.Inner_Plate.t);
  v->b_2i = Inner(bottom, bottom.Inner_Plate.b);
  v->u_2i = Inner(bottom, bottom.Inner_Face_Step);
  v->contact = g->Contact_Compression != 0;
  v->a_z = g->Beam_Gap;
  double unused = 0.0;
  if (v->t_1 > 0.001) Bolt_Reach(top, COVER_PLATE_TOP_FLANGE, &v->bolt_above, &unused);
  if (v->t_2 > 0.001) Bolt_Reach(bottom, COVER_PLATE_BOTTOM_FLANGE, &unused, &v->bolt_below);
}
