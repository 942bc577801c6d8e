// The length fields of a joint's and of a bracket's geometry, every one a
// data file or a page field can set (also the derived ones the data check
// fills), so that a test can give each in turn a value no screen holds.
#ifndef TESTS_SHELL_DRAWING_LENGTH_SCALING_TEST_UTIL_H
#define TESTS_SHELL_DRAWING_LENGTH_SCALING_TEST_UTIL_H

#include <initializer_list>
#include <vector>

#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/konsole/konsole.h"

using Length_Fields = std::vector<double *>;

namespace length_fields {

// Appends the addresses in the order given and drops no duplicates. The vector holds pointers into
// the caller's record, so they stay valid only while that record lives at the same address.
inline void Add(Length_Fields *f, std::initializer_list<double *> values) {
  // The insert copies the pointers, so the braced list at a call site may be a temporary that ends
  // with the call.
  f->insert(f->end(), values.begin(), values.end());
}

// For array members: a count of 3 appends the addresses of elements 0, 1 and 2, and a count of 0
// appends nothing. The count must not exceed the array's length, or the loop forms addresses
// beyond it.
inline void Add(Length_Fields *f, double *values, int count) {
  for (int i = 0; i < count; ++i) f->push_back(&values[i]);
}

// A section's dimensions and the places of its centroid and shear centre.
inline void Add(Length_Fields *f, Profile_Record *p) {
  Add(f, {&p->h,    &p->t_w, &p->b_fo, &p->t_fo, &p->b_fu, &p->t_fu, &p->overhang_o, &p->overhang_u,
          &p->r_o,  &p->r_u, &p->r_2o, &p->r_2u, &p->a_o,  &p->a_u,  &p->d_w,        &p->c_fo,
          &p->c_fu, &p->U,   &p->y_s,  &p->z_s,  &p->y_M,  &p->z_M});
}

inline void Add(Length_Fields *f, Plate_Record *p) {
  Add(f, {&p->t, &p->b, &p->l});
}

inline void Add(Length_Fields *f, Bolt_Record *b) {
  Add(f, {&b->Hole_Allowance, &b->t_ks, &b->t_ms, &b->d_m, &b->Engagement_Length, &b->d_h, &b->t_h,
          &b->d0, &b->Pin_Diameter, &b->d, &b->Delta_d, &b->s, &b->e, &b->t_p, &b->d_p, &b->t_k,
          &b->t_m});
}

inline void Add(Length_Fields *f, Weld_Record *w) {
  Add(f, {&w->a, &w->e, &w->l_w, &w->d, &w->l});
}

// Must stand below the plate and bolt overloads: a plain function's calls see only the overloads
// declared above them.
inline void Add(Length_Fields *f, Cover_Plate_Set *s) {
  Add(f, &s->Outer_Plate);
  Add(f, &s->Inner_Plate);
  // Each group gives its 17 bolt lengths and 6 distances, so a set comes to 3 + 3 + 2·23 + 4 = 56
  // pointers.
  for (Cover_Plate_Bolt_Group *b : {&s->Left_Bolts, &s->Right_Bolts}) {
    Add(f, &b->Bolt);
    Add(f, {&b->e1, &b->p1, &b->e2, &b->p2, &b->e11, &b->e22});
  }
  Add(f, {&s->Outer_Face_Step, &s->Inner_Face_Step, &s->w1, &s->w2});
}

inline void Add(Length_Fields *f, Connection_Side *c) {
  for (Profile_Record *p : {&c->Beam, &c->Haunch_Profile, &c->Connection_Section, &c->Angle})
    Add(f, p);
  for (Plate_Record *p :
       {&c->Web_Plate, &c->Transverse_Stiffener, &c->Diagonal_Stiffener, &c->Splice_Plate,
        &c->Filler_Plate, &c->End_Plate, &c->Thermal_Layer_Plate, &c->Rib_Plate})
    Add(f, p);
  for (Weld_Record *w : {&c->Weld_Flange_Top, &c->Weld_Web, &c->Weld_Flange_Bottom}) Add(f, w);
  Add(f, &c->Bolt);
  Add(f, &c->Flange_Bolt);
  // Lengths only: angles such as Haunch_Angle, Beam_Angle and Axis_Angle are left out, as are
  // counts such as Flange_Rows. A length added to the side has to be entered here by hand, since
  // nothing finds it otherwise.
  Add(f, {&c->Haunch_Length,
          &c->Haunch_Web_Thickness,
          &c->Haunch_Flange_Width,
          &c->Haunch_Flange_Thickness,
          &c->Haunch_Weld,
          &c->Haunch_Root_Radius,
          &c->Web_Plate_Weld,
          &c->Stiffener_Cut_Out,
          &c->Stiffener_Weld_Flange,
          &c->Stiffener_Weld_Web,
          &c->Splice_Edge_E2,
          &c->Splice_Edge_Eo,
          &c->Splice_Spacing,
          &c->Splice_Weld_Top,
          &c->Splice_Weld_Web,
          &c->Splice_Weld_Bottom,
          &c->Diagonal_Weld_Flange,
          &c->Diagonal_Weld_Web,
          &c->Stiffener_Distance,
          &c->End_Plate_Overhang_Top,
          &c->End_Plate_Overhang_Bottom,
          &c->Thermal_Layer_Edge,
          &c->Angle_Length,
          &c->Angle_Gap,
          &c->Rib_Weld,
          &c->Rib_Cut_Out,
          &c->Edge_E2,
          &c->Bolt_Spacing_W2,
          &c->Edge_E1_Column,
          &c->Edge_Eo,
          &c->Flange_Row_Edge,
          &c->Flange_Row_Spacing,
          &c->Intermediate_Stiffener_Distance,
          &c->Intermediate_Stiffener_Length,
          &c->Intermediate_Stiffener_Thickness,
          &c->Edge_Eu,
          &c->Bolt_Gauge_W});
  // Takes every slot up to JOINT_MAX_ROWS, whatever number of rows the joint uses.
  Add(f, c->Row_Spacing, JOINT_MAX_ROWS);
}

} // namespace length_fields

// Only collects addresses and changes nothing in the block. A caller that writes through a pointer
// has to keep the old value itself if it wants to restore it.
inline Length_Fields Joint_Length_Fields(Joint_Geometry_Block *g) {
  using namespace length_fields;
  Length_Fields f;
  Column_Part &c = g->Column;
  Add(&f, &c.Profile);
  for (Plate_Record *p : {&c.Web_Plate, &c.Transverse_Stiffener, &c.Diagonal_Stiffener}) Add(&f, p);
  Add(&f, {&c.Web_Plate_Weld, &c.Stiffener_Weld_Flange, &c.Stiffener_Weld_Web, &c.Stiffener_Cut_Out,
           &c.Diagonal_Weld_Flange, &c.Diagonal_Weld_Web, &c.Stiffener_Distance,
           &c.Upper_Stiffener_Line, &c.Stiffener_Distance_Top, &c.Stiffener_Distance_Bottom,
           &c.Stiffener_Offset_Right, &c.Stiffener_Offset_Left});
  // The reference matters: a copied side would leave pointers to a loop variable that ends with
  // each pass. Both the sides' entries are listed whatever g->Sides says.
  for (Connection_Side &s : g->Side) Add(&f, &s);
  Add(&f, &g->Intermediate_Plate);
  Add(&f, &g->Tension_Plate);
  Add(&f, &g->Strap_Bolt);
  for (Cover_Plate_Set *s : {&g->Cover_Top, &g->Cover_Web, &g->Cover_Bottom}) Add(&f, s);
  Add(&f, {&g->Beam_Top_Offset, &g->Intermediate_Overhang_Top, &g->Intermediate_Overhang_Bottom,
           &g->Tension_Plate_Weld_Flange, &g->Tension_Plate_Weld_Web, &g->Head_Plate_Thickness,
           &g->Strap_Width, &g->Strap_Length, &g->Strap_Edge_E2, &g->Strap_Edge_E1, &g->Beam_Gap,
           &g->Splice_Top_Offset, &g->Web_Cover_Offset});
  // All slots again, independent of Strap_Row_Count.
  Add(&f, g->Strap_Row_Spacing, JOINT_MAX_STRAP_ROWS);
  return f;
}

// Built like the joint's list from the same profile, plate, bolt and weld overloads; the bracket's
// own fields are named directly here.
inline Length_Fields Bracket_Length_Fields(Bracket_Geometry *g) {
  using namespace length_fields;
  Length_Fields f;
  Bracket_Column_Part &c = g->Column;
  Add(&f, &c.Profile);
  Add(&f, &c.Web_Plate);
  Add(&f, &c.Stiffener);
  // System_Offset belongs to the bracket itself, the other fields to its column.
  Add(&f, {&g->System_Offset, &c.a_s, &c.c_st, &c.a_st_f, &c.a_st_w, &c.d_st, &c.Stiffener_Level,
           &c.d_sto, &c.d_stu});
  for (Bracket_Side &s : g->Side) {
    for (Profile_Record *p : {&s.Profile, &s.Haunch_Profile, &s.Cut_Section, &s.Load_Beam_Profile})
      Add(&f, p);
    for (Plate_Record *p : {&s.Stiffener, &s.Filler_Plate, &s.End_Plate, &s.Rib_Plate}) Add(&f, p);
    // By reference for the same reason as the sides: the pointers must reach the welds stored in
    // the bracket.
    for (Weld_Record &w : s.Welds) Add(&f, &w);
    Add(&f, &s.Bolts);
    Add(&f, {&s.L_v, &s.t_w_v, &s.b_f_v, &s.t_f_v, &s.a_v, &s.r_v, &s.c_st, &s.a_st_f, &s.a_st_w,
             &s.h_p_o, &s.h_p_u, &s.e_2, &s.e_o, &s.a_R, &s.Delta_a, &s.Delta_h, &s.s_s, &s.e_u});
    Add(&f, s.p, BRACKET_ROW_DISTANCES);
  }
  // Returning the vector by value leaves the pointers intact, as they aim into *g and not into f.
  return f;
}

#endif
