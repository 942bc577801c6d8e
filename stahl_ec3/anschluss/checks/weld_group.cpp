// The weld group record, the call of the check, the weld dimension checks,
// the lines on the faces of each profile family and the section values of
// the line cross-section.
#include "stahl_ec3/anschluss/checks/weld_group.h"

#include <cmath>
#include <cstring>

#include "material/weld.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/weld_group_work.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// The weld of the group's lines with throat a, as the weld checks take it.
Weld_Record Group_Weld_Record(const Weld_Group_Record *g, double a) {
  Weld_Record weld;
  Init_Weld_Record(&weld);
  weld.type = g->weld_type;
  weld.full_penetration = g->full_penetration;
  weld.opening_angle = g->opening_angle;
  weld.a = a;
  // The flag is inverted: only end_crater 0 counts as full length, and a non-zero value also makes
  // Build_Slot take 2a off a fillet line.
  weld.full_length = g->end_crater == 0;
  return weld;
}

const double Pi = 3.14159265358979323846;

int Is_I_Family(int type) {
  return type == PROFILE_TYPE_I || type == PROFILE_TYPE_H || type == PROFILE_TYPE_DIL ||
         type == PROFILE_TYPE_S || type == PROFILE_TYPE_W;
}

// Everything a slot needs to become a line.
struct Slot_Layout {
  // Non-zero for a line running in the direction of the depth d, 0 for one running across it. It
  // decides which axis gets the large own inertia and where the end points lie.
  int along_z;
  double default_length; // 0: the length must be given
  double T;              // part thickness of the line
  double t_check;        // second thickness of the weld check
};

// Context shared by all slots of one run. The build functions read throats and lengths from g and
// add lines and sums to w, so w must be zeroed before the first slot.
struct Builder {
  Weld_Group_Record *g;
  Weld_Group_Work *w;
  FILE *document;
  int level;
  int print; // the weld checks print
};

// Stores one line and adds it to the running sums. y_p and d are the line's centre in profile
// coordinates, with d counted from the top edge. The stored y and z refer to the profile's
// centroid, so the sums are taken about that point until Section_Values moves them to the centroid
// of the welds.
void Add_Line(Builder *b, int slot, const Slot_Layout &layout, double l, double y_p, double d) {
  Weld_Group_Work *w = b->w;
  Weld_Line *line = &w->line[slot];
  const double a = b->g->a[slot];
  line->present = 1;
  line->along_z = layout.along_z;
  line->T = layout.T;
  line->a = a;
  line->l = l;
  line->d = d;
  // y runs against y_p, and y_s enters with the opposite sign to z_s: y is 0 where y_p equals
  // -y_s, while z is 0 where d equals z_s.
  line->y = -(y_p + w->y_s);
  line->z = d - w->z_s;
  line->A = a * l;
  const double own_long = a * l * l * l / 12.0;
  // The inertia across the throat counts only for plate lines. With a = 5 and l = 200 the long
  // direction gives 5 * 200³ / 12 = 3.33 million, the short one 200 * 5³ / 12 = 2083, so a weld is
  // treated as a thin line.
  const double own_across = w->plate_lines ? l * a * a * a / 12.0 : 0.0;
  line->I_y_own = layout.along_z ? own_long : own_across;
  line->I_z_own = layout.along_z ? own_across : own_long;
  if (layout.along_z) {
    // End points keep the centroid-based y but the depth d from the top edge, not z. Run_Check
    // relies on this when it limits them to 0 to h.
    line->pt_y[0] = line->pt_y[1] = line->y;
    line->pt_d[0] = d - l / 2;
    line->pt_d[1] = d + l / 2;
  } else {
    line->pt_y[0] = line->y - l / 2;
    line->pt_y[1] = line->y + l / 2;
    line->pt_d[0] = line->pt_d[1] = d;
  }
  w->A_w += line->A;
  w->S_z += line->A * line->z;
  w->S_y += line->A * line->y;
  w->I_y += line->A * line->z * line->z + line->I_y_own;
  w->I_z += line->A * line->y * line->y + line->I_z_own;
  w->I_yz += line->A * line->y * line->z;
  w->l_sum += l;
  // The first line sets the minimum; without the count test the zeroed a_min would never be
  // replaced. Torsion_Modulus needs the smallest throat of the ring.
  if (w->count == 0 || a < w->a_min) w->a_min = a;
  w->count++;
}

// Steps of one line: weld checks, length, effective length, the line. The
// centre follows from the length: y_p(l), d.
template <typename Centre>
void Build_Slot(Builder *b, int slot, const Slot_Layout &layout, Centre centre) {
  Weld_Group_Record *g = b->g;
  Weld_Group_Work *w = b->w;
  const double a = g->a[slot];
  // The negated comparison also drops a throat that is not a number. The slot then stays absent,
  // which leaves the ring for torsion open.
  if (!(a > 0.1)) return;
  // A mirrored slot of a symmetric group is checked without output; the
  // line's name is written only into a document.
  FILE *document = Weld_Group_Partner(w, slot) >= 0 ? nullptr : b->document;
  char name[40] = "";
  if (document) snprintf(name, sizeof name, "%s %d: ", w->word, (int)g->number[slot]);
  const int print = b->print && document;
  if (print) {
    End_OLI_Text(document);
    OLI_storeYPosition(document, 1);
    Print_OLI_Text(document, "%s%s\n", Line_Prefix, name);
    End_OLI_Text(document);
    OLI_restoreYPosition(document, 1);
    Set_OLI_Indent(Get_OLI_Indent() + 1.3);
    // The name has just been printed as a heading, so the checks below get an empty one and do not
    // repeat it.
    name[0] = 0;
  }
  int usable = 1;
  if (!g->skip_weld_checks) {
    Weld_Record weld = Group_Weld_Record(g, a);
    if (Check_Weld_Record(&weld, g->plate.t, layout.t_check, 0, 0, document, 0, name, print)) {
      // A failed dimension check fails the whole group later in Run_Check, whereas a failed
      // effective length below only drops this line. Building goes on in both cases, so the
      // remaining slots are still checked.
      w->weld_checks_failed = 1;
      usable = 0;
    }
  }
  double l = 0.0;
  if (usable) {
    // A given length wins over the face length. The crater deduction applies to either: a fillet
    // with l = 200 and a = 5 keeps 190 and is checked with that length.
    l = g->l[slot] > 0.1 ? g->l[slot] : layout.default_length;
    if (g->weld_type == WELD_FILLET && g->end_crater) l -= 2.0 * a;
    if (!g->no_effective_length &&
        Check_Weld_Effective_Length(g->weld_type, g->full_penetration, a, l,
                                    b->level >= 1 ? document : nullptr, name, print))
      usable = 0;
  }
  // No return may be placed between the indent step above and this line, or the rest of the
  // document would stay shifted.
  if (print) Set_OLI_Indent(Get_OLI_Indent() - 1.3);
  if (!usable || !(l > 0.001)) return;
  double y_p = 0.0, d = 0.0;
  centre(l, &y_p, &d);
  Add_Line(b, slot, layout, l, y_p, d);
}

// Both tips of a flange take throat and length of the first tip slot; their
// end points lie at the ends of the outer flange line.
void Build_Tips(Builder *b, int first, int second, double T, double y_1, double y_2, double d,
                int outer) {
  Weld_Group_Record *g = b->g;
  Weld_Group_Work *w = b->w;
  // The length has no default here, so a tip needs both a throat and a given length. Tips do not
  // pass through Build_Slot: they get no dimension check, no effective-length check and no crater
  // deduction.
  if (w->full_group || !(g->a[first] > 0.1) || !(g->l[first] > 0.1)) return;
  const double a = g->a[first], l = g->l[first];
  const Slot_Layout layout = {1, l, T, T};
  const int slots[2] = {first, second};
  const double y_p[2] = {y_1, y_2};
  for (int k = 0; k < 2; k++) {
    // Add_Line reads the throat from the record, so the second slot must hold it before the call.
    g->a[slots[k]] = a; // restored by the caller's copy
    Add_Line(b, slots[k], layout, l, y_p[k], d);
    Weld_Line *tip = &w->line[slots[k]];
    const Weld_Line *flange = &w->line[outer];
    // The outer flange line must already be built at this point. If it is absent, the tip keeps
    // its own end points at d - l/2 and d + l/2.
    if (flange->present) {
      tip->pt_y[0] = tip->pt_y[1] = flange->pt_y[k];
      tip->pt_d[0] = tip->pt_d[1] = flange->pt_d[k];
    }
  }
}

void Build_I_Family(Builder *b, int t_shape) {
  const Profile_Record *p = &b->g->profile;
  Weld_Group_Record *g = b->g;
  double r1, r2, r3, r4;
  Get_Profile_Root_Sizes(p, &r1, &r2, &r3, &r4);
  const double h = p->h, tw = p->t_w, to = p->t_fo, tu = p->t_fu, hw = p->d_w;
  // The web axis lies at half the wider flange, so y_p starts at the outermost edge. With flanges
  // of 200 and 300, bm is 150 and the narrower flange reaches from y_p 50 to 250.
  const double bm = t_shape ? p->b_fo / 2 : (p->b_fo > p->b_fu ? p->b_fo : p->b_fu) / 2;
  const int full = b->w->full_group;
  Build_Slot(b, 0, {0, p->b_fo, to, to}, [&](double, double *y, double *d) {
    *y = bm;
    *d = g->butt[0] ? to / 2 : 0.0;
  });
  Build_Slot(b, 1, {0, p->c_fo, to, to}, [&](double l, double *y, double *d) {
    *y = bm - (tw / 2 + r1 + l / 2);
    *d = to;
  });
  Build_Slot(b, 5, {0, p->c_fo, to, to}, [&](double l, double *y, double *d) {
    *y = bm + tw / 2 + r1 + l / 2;
    *d = to;
  });
  if (!full) Build_Tips(b, 8, 10, to, bm - p->b_fo / 2, bm + p->b_fo / 2, (to - r3) / 2, 0);
  Build_Slot(b, 2, {1, hw, tw, tw}, [&](double, double *y, double *d) {
    *y = g->butt[2] ? bm : bm - tw / 2;
    *d = to + r1 + hw / 2;
  });
  Build_Slot(b, 6, {1, hw, tw, tw}, [&](double, double *y, double *d) {
    *y = bm + tw / 2;
    *d = to + r1 + hw / 2;
  });
  if (t_shape) {
    // The end of the stem.
    if (!full && g->a[9] > 0.1) {
      // In a T shape slot 9 is this line along y, not a flange tip, so Area_By_Direction counts it
      // for the shear across the web.
      Build_Slot(b, 9, {0, tw, tw, tw}, [&](double, double *y, double *d) {
        *y = bm;
        *d = h;
      });
    }
    return;
  }
  Build_Slot(b, 3, {0, p->b_fu, tu, tu}, [&](double, double *y, double *d) {
    *y = bm;
    *d = g->butt[3] ? h - tu / 2 : h;
  });
  Build_Slot(b, 4, {0, p->c_fu, tu, tu}, [&](double l, double *y, double *d) {
    *y = bm - (tw / 2 + r2 + l / 2);
    *d = h - tu;
  });
  Build_Slot(b, 7, {0, p->c_fu, tu, tu}, [&](double l, double *y, double *d) {
    *y = bm + tw / 2 + r2 + l / 2;
    *d = h - tu;
  });
  if (!full) Build_Tips(b, 9, 11, tu, bm - p->b_fu / 2, bm + p->b_fu / 2, h - (tu - r4) / 2, 3);
}

void Build_Flat(Builder *b) {
  const Profile_Record *p = &b->g->profile;
  const double h = p->h, t = p->t_w, T = h < t ? h : t;
  int use_y = 1, use_z = 1;
  // In a full group only the pair along the longer side remains. A flat with h = 200 and t = 10
  // keeps slots 1 and 2; a square one keeps 0 and 3, because the tolerances settle the tie in
  // favour of the y direction.
  if (b->w->full_group) {
    if (t < h - 0.001) use_y = 0;
    if (h < t + 0.001) use_z = 0;
  }
  if (use_y) {
    Build_Slot(b, 0, {0, t, T, T}, [&](double, double *y, double *d) { *y = t / 2, *d = 0; });
    Build_Slot(b, 3, {0, t, T, T}, [&](double, double *y, double *d) { *y = t / 2, *d = h; });
  }
  if (use_z) {
    Build_Slot(b, 1, {1, h, T, T}, [&](double, double *y, double *d) { *y = 0, *d = h / 2; });
    Build_Slot(b, 2, {1, h, T, T}, [&](double, double *y, double *d) { *y = t, *d = h / 2; });
  }
}

// The flange of the angle lies at the bottom: its outer face is at d = h, its inner face at h -
// to, and the free end of the web at d = 0. Slots 8 and 9 close the two free ends. They need a
// given length and bypass the weld checks of Build_Slot.
void Build_Angle(Builder *b) {
  const Profile_Record *p = &b->g->profile;
  double r1, r2, r3, r4;
  Get_Profile_Root_Sizes(p, &r1, &r2, &r3, &r4);
  const double h = p->h, tw = p->t_w, to = p->t_fo, bo = p->b_fo, co = p->c_fo, hw = p->d_w;
  Build_Slot(b, 0, {0, bo, to, to}, [&](double, double *y, double *d) { *y = bo / 2, *d = h; });
  Build_Slot(b, 1, {0, co, to, to},
             [&](double, double *y, double *d) { *y = bo - r3 - co / 2, *d = h - to; });
  Build_Slot(b, 2, {1, h, tw, tw}, [&](double, double *y, double *d) { *y = 0, *d = h / 2; });
  Build_Slot(b, 6, {1, hw, tw, tw},
             [&](double, double *y, double *d) { *y = tw, *d = r3 + hw / 2; });
  Weld_Group_Record *g = b->g;
  if (b->w->full_group) return;
  if (g->a[8] > 0.1 && g->l[8] > 0.1)
    Add_Line(b, 8, {1, g->l[8], to, to}, g->l[8], bo, h - (to - r3) / 2);
  if (g->a[9] > 0.1 && g->l[9] > 0.1)
    Add_Line(b, 9, {0, g->l[9], tw, tw}, g->l[9], (tw - r3) / 2, 0.0);
}

// Channels and Z sections: the web at y_p 0 to t_w, the flanges towards b_o.
void Build_Channel(Builder *b) {
  // Both flanges take the upper flange's thickness, width and inner length; separate lower flange
  // values are not read here.
  const Profile_Record *p = &b->g->profile;
  double r1, r2, r3, r4;
  Get_Profile_Root_Sizes(p, &r1, &r2, &r3, &r4);
  const double h = p->h, tw = p->t_w, to = p->t_fo, bo = p->b_fo, co = p->c_fo, hw = p->d_w;
  Build_Slot(b, 0, {0, bo, to, to}, [&](double, double *y, double *d) { *y = bo / 2, *d = 0; });
  Build_Slot(b, 1, {0, co, to, to},
             [&](double, double *y, double *d) { *y = bo - r3 - co / 2, *d = to; });
  Build_Slot(b, 2, {1, h, tw, tw}, [&](double, double *y, double *d) { *y = 0, *d = h / 2; });
  Build_Slot(b, 6, {1, hw, tw, tw},
             [&](double, double *y, double *d) { *y = tw, *d = to + r1 + hw / 2; });
  Build_Slot(b, 3, {0, bo, to, to}, [&](double, double *y, double *d) { *y = bo / 2, *d = h; });
  Build_Slot(b, 4, {0, co, to, to},
             [&](double, double *y, double *d) { *y = bo - r3 - co / 2, *d = h - to; });
  Weld_Group_Record *g = b->g;
  if (b->w->full_group) return;
  if (g->a[8] > 0.1 && g->l[8] > 0.1)
    Add_Line(b, 8, {1, g->l[8], to, to}, g->l[8], bo, (to - r3) / 2);
  if (g->a[9] > 0.1 && g->l[9] > 0.1)
    Add_Line(b, 9, {1, g->l[9], to, to}, g->l[9], bo, h - (to - r3) / 2);
}

void Build_Rhs(Builder *b) {
  const Profile_Record *p = &b->g->profile;
  const double h = p->h, bo = p->b_fo, r = p->r_o, tw = p->t_w, to = p->t_fo;
  // The rounded corners carry no line: a side of 200 with r = 15 gets 170. The four lines
  // therefore do not touch, and Torsion_Modulus still treats the section as closed.
  Build_Slot(b, 0, {0, bo - 2 * r, to, to},
             [&](double, double *y, double *d) { *y = bo / 2, *d = 0; });
  Build_Slot(b, 3, {0, bo - 2 * r, to, to},
             [&](double, double *y, double *d) { *y = bo / 2, *d = h; });
  Build_Slot(b, 1, {1, h - 2 * r, tw, tw},
             [&](double, double *y, double *d) { *y = 0, *d = h / 2; });
  Build_Slot(b, 2, {1, h - 2 * r, tw, tw},
             [&](double, double *y, double *d) { *y = bo, *d = h / 2; });
}

// One circular line in slot 0; its end points follow the forces.
void Build_Round(Builder *b) {
  Weld_Group_Record *g = b->g;
  Weld_Group_Work *w = b->w;
  const Profile_Record *p = &g->profile;
  const int tube = p->type == PROFILE_TYPE_TUBE;
  const double a = g->a[0];
  if (!(a > 0.1)) return;
  FILE *document = b->document;
  char name[40] = "";
  if (document) snprintf(name, sizeof name, "%s %d: ", w->word, (int)g->number[0]);
  const int print = b->print && document;
  if (!g->skip_weld_checks) {
    Weld_Record weld = Group_Weld_Record(g, a);
    if (Check_Weld_Record(&weld, g->plate.t, tube ? p->t_w : p->h, 0, tube, document, 0, name,
                          print)) {
      w->weld_checks_failed = 1;
      return;
    }
  }
  const double r = p->h / 2;
  Weld_Line *line = &w->line[0];
  line->present = 1;
  // A solid bar has no wall thickness, so the plate's thickness stands in as the part thickness.
  line->T = tube ? p->t_w : g->plate.t;
  line->a = a;
  line->l = 2 * Pi * r;
  line->y = line->z = 0.0;
  line->d = w->z_s;
  line->A = 2 * Pi * r * a;
  line->I_y_own = line->I_z_own = Pi * a * r * r * r;
  w->A_w = line->A;
  // Half the ring area acts in each shear direction. With r = 50 and a = 5 the area is 1571, each
  // half 785, the inertia 1.96 million and the torsion modulus 78540.
  w->A_w_y = w->A_w_z = Pi * r * a;
  w->I_y = w->I_z = line->I_y_own;
  w->l_sum = line->l;
  w->a_min = a;
  w->count = 1;
  w->W_w_t = 2 * Pi * r * r * a;
  for (int k = 0; k < 4; k++) {
    line->pt_y[k] = 0.0;
    line->pt_d[k] = w->z_s;
  }
  const double M = sqrt(w->M_y * w->M_y + w->M_z * w->M_z);
  const double V = sqrt(w->V_y * w->V_y + w->V_z * w->V_z);
  // Points 0 and 1 are the ends of the diameter on which the bending stress peaks. For M_y alone
  // they lie at the bottom and the top of the circle. The threshold also avoids a division by
  // zero.
  if (M > 0.001) {
    line->pt_y[0] = -r * w->M_z / M;
    line->pt_d[0] = w->z_s + r * w->M_y / M;
    line->pt_y[1] = -line->pt_y[0];
    line->pt_d[1] = 2 * w->z_s - line->pt_d[0];
  }
  // Points 2 and 3 lie on the diameter square to the shear force, where its stress on a thin ring
  // is largest: V_z alone puts them at mid-depth, left and right.
  if (V > 0.001) {
    line->pt_y[2] = r * w->V_z / V;
    line->pt_d[2] = w->z_s - r * w->V_y / V;
    line->pt_y[3] = -line->pt_y[2];
    line->pt_d[3] = 2 * w->z_s - line->pt_d[2];
  }
  // Without M the points 0 and 1 are not used, without V the points 2 and 3;
  // without both all four lie at the centre.
  if (M > 0.001 || V > 0.001) {
    if (!(M > 0.001)) line->pt_d[0] = line->pt_d[1] = -1.0;
    if (!(V > 0.001)) line->pt_d[2] = line->pt_d[3] = -1.0;
  }
}

// A single absent slot makes the ring open.
int Ring_Closed(const Weld_Group_Work *w, const int *slots, int n) {
  for (int i = 0; i < n; i++)
    if (!w->line[slots[i]].present) return 0;
  return 1;
}

// A closed ring follows the thin-walled tube formula, twice the area times the smallest throat: A
// = 5000 and a = 4 give 40000. It takes the profile's own A as the enclosed area. An open ring
// gives 0. Must run after the lines are built, as it reads their presence and a_min.
void Torsion_Modulus(const Weld_Group_Record *g, Weld_Group_Work *w) {
  const int type = g->profile.type;
  if (w->round) return; // set with the circle
  if (type == PROFILE_TYPE_RHS) {
    // The hollow section uses its outer dimensions and the throat of slot 2 alone.
    w->W_w_t = w->line[2].present ? 2 * g->profile.h * g->profile.b_fo * w->line[2].a : 0.0;
    return;
  }
  static const int i_ring[] = {0, 1, 2, 3, 4, 5, 6, 7};
  static const int flat_ring[] = {0, 1, 2, 3};
  static const int angle_ring[] = {0, 1, 2, 6};
  static const int channel_ring[] = {0, 1, 2, 6, 3, 4};
  static const int t_ring[] = {0, 1, 5, 2, 6};
  int closed = 0;
  if (Is_I_Family(type))
    closed = Ring_Closed(w, i_ring, 8);
  else if (type == PROFILE_TYPE_FLAT)
    closed = Ring_Closed(w, flat_ring, 4);
  else if (type == PROFILE_TYPE_ANGLE)
    closed = Ring_Closed(w, angle_ring, 4);
  else if (type == PROFILE_TYPE_C || type == PROFILE_TYPE_U || type == PROFILE_TYPE_Z)
    closed = Ring_Closed(w, channel_ring, 6);
  else if (type == PROFILE_TYPE_T || type == PROFILE_TYPE_HALF_I)
    closed = Ring_Closed(w, t_ring, 5);
  w->W_w_t = closed ? 2 * g->profile.A * w->a_min : 0.0;
}

// Splits the weld area into the parts that carry V_y and V_z by the direction of each line. Only
// tips along z are skipped; slots 8 and 9 count when they run along y, such as the end of an
// angle's web.
void Area_By_Direction(Weld_Group_Work *w) {
  w->A_w_y = w->A_w_z = 0.0;
  for (int i = 0; i < WELD_GROUP_SLOTS; i++) {
    const Weld_Line *line = &w->line[i];
    if (!line->present || (i >= 8 && i <= 11 && line->along_z)) continue; // tips: A_w only
    if (line->along_z)
      w->A_w_z += line->A;
    else
      w->A_w_y += line->A;
  }
}

// Symmetry shortcut of the I shapes.
int Is_Symmetric(const Weld_Group_Record *g, const Weld_Group_Work *w) {
  if (!Is_I_Family(g->profile.type)) return 0;
  // Compares the converted forces in kN and kNm, so Run_Check must fill them first. Any noticeable
  // M_z, V_y or M_x would load the mirrored lines differently.
  if (fabs(w->M_z) >= 0.01 || fabs(w->V_y) >= 0.01 || fabs(w->M_x) >= 0.01) return 0;
  // Mirrored slots whose throats and given lengths must agree. The tip pairs are missing because
  // Build_Tips gives both tips the values of the first.
  static const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
  for (const auto &pair : pairs) {
    if (fabs(g->a[pair[0]] - g->a[pair[1]]) > 0.01) return 0;
    if (fabs(g->l[pair[0]] - g->l[pair[1]]) > 0.01) return 0;
  }
  return 1;
}

// Moves the sums from the profile's centroid to that of the welds by the parallel-axis rule. With
// A_w = 2000 and S_z = 20000, z_w is 10 and I_w_y loses 10² * 2000 = 200000. Without weld area the
// inertias keep the zeros of the cleared work record.
void Section_Values(Weld_Group_Work *w) {
  if (w->A_w > 0.001) {
    w->z_w = w->S_z / w->A_w;
    w->y_w = w->S_y / w->A_w;
    w->I_w_y = w->I_y - w->z_w * w->z_w * w->A_w;
    w->I_w_z = w->I_z - w->y_w * w->y_w * w->A_w;
    w->I_w_yz = w->I_yz - w->y_w * w->z_w * w->A_w;
  } else {
    w->y_w = w->z_w = 0.0;
  }
  // The symmetric case has had its V_y set to 0, so no area is needed in that direction.
  if (w->symmetric) w->A_w_y = 0.0;
}

// Runs one check in a fixed order: clear results, convert forces, build lines, derive section
// values, then stresses and, by mode, resistance. It changes both switches of the record and
// relies on its caller to restore them.
int Run_Check(Weld_Group_Record *g, Weld_Group_Work *w, FILE *document, int level, int weld_checks,
              int sketch, int distribution) {
  // Results cleared.
  g->U_w = 0.0;
  memset(g->U_line, 0, sizeof g->U_line);
  memset(g->governing, 0, sizeof g->governing);
  memset(g->extremes, 0, sizeof g->extremes);
  g->governing_slot = g->governing_point = 0;
  // Imported profiles have no faces to place lines on here, so they end with result 0 and
  // utilisation 0. The results must be cleared before this return.
  if (g->profile.profile_class == PROFILE_CLASS_IMPORTED) return 0;

  const int type = g->profile.type;
  w->plate_lines = g->mode < 0;
  w->word = w->plate_lines ? "Linie" : "Naht";
  w->round = type == PROFILE_TYPE_ROUND || type == PROFILE_TYPE_TUBE;
  if (g->weld_type == WELD_BUTT && g->full_penetration) {
    // A fully penetrated butt weld needs no dimension checks and is built as a full group, which
    // leaves out the tips.
    g->penetration_switch = 1;
    g->skip_weld_checks = 1;
  }
  w->full_group = g->penetration_switch != 0;
  // From here on forces are in kN and moments in kNm: 250000 N becomes 250 and 80000000 Nmm
  // becomes 80.
  w->N = g->N_Ed * 1e-3;
  w->M_y = g->M_y_Ed * 1e-6;
  w->M_z = g->M_z_Ed * 1e-6;
  w->V_y = g->V_y_Ed * 1e-3;
  w->V_z = g->V_z_Ed * 1e-3;
  w->M_x = g->M_x_Ed * 1e-6;
  w->y_s = g->profile.y_s;
  w->z_s = g->profile.z_s;
  w->h = g->profile.h;
  if (Is_Symmetric(g, w)) {
    w->symmetric = 1;
    // Removes the remainders below the thresholds so that later steps see exact zeros. The flag
    // must be set before the build, because Weld_Group_Partner uses it to silence the mirrored
    // slots.
    w->M_z = w->V_y = w->M_x = 0.0;
  }
  // The limit is written into the caller's record and, unlike the switches, stays there after the
  // check.
  if (g->contact_share > 0.75) g->contact_share = 0.75;
  // A depth of -1 marks an unused end point. Set before the build, it remains for absent lines and
  // for points a line does not have.
  for (int i = 0; i < WELD_GROUP_SLOTS; i++)
    for (int k = 0; k < WELD_LINE_POINTS; k++) w->line[i].pt_d[k] = -1.0;

  Builder b = {g, w, document, level, 0};
  const int silent_checks = g->no_effective_length && g->skip_weld_checks;
  b.print = !silent_checks && weld_checks && document;
  if (b.print && level >= 1)
    Print_OLI_Text(document, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", Line_Prefix);
  // The tip slots take the throat of their first slot only for this call.
  double a_saved[WELD_GROUP_SLOTS];
  memcpy(a_saved, g->a, sizeof a_saved);
  if (Is_I_Family(type))
    Build_I_Family(&b, 0);
  else if (type == PROFILE_TYPE_T || type == PROFILE_TYPE_HALF_I)
    Build_I_Family(&b, 1);
  else if (type == PROFILE_TYPE_FLAT)
    Build_Flat(&b);
  else if (type == PROFILE_TYPE_ANGLE)
    Build_Angle(&b);
  else if (type == PROFILE_TYPE_C || type == PROFILE_TYPE_U || type == PROFILE_TYPE_Z)
    Build_Channel(&b);
  else if (type == PROFILE_TYPE_RHS)
    Build_Rhs(&b);
  else if (w->round)
    Build_Round(&b);
  // The record gets its own throats back before any result is printed; the built tip lines keep
  // theirs in line->a.
  memcpy(g->a, a_saved, sizeof a_saved);
  if (!w->round) Area_By_Direction(w);
  Torsion_Modulus(g, w);

  // Tested only after all slots are built, so the document shows the outcome of every checked weld
  // and not just the first failure.
  if (w->weld_checks_failed) {
    if (document) Add_OLI_Space_Before(0.3);
    g->U_w = -1.0;
    return 1;
  }
  for (int i = 0; i < WELD_GROUP_SLOTS; i++) {
    Weld_Line *line = &w->line[i];
    for (int k = 0; k < WELD_LINE_POINTS; k++) {
      // Overshoot up to 0.1 is pulled back to the profile edge; anything further out becomes
      // unused. With h = 300, a depth of 300.08 becomes 300 and one of 301 becomes -1. Points
      // already at -1 stay so.
      double &d = line->pt_d[k];
      if (d < -0.1 || d > w->h + 0.1)
        d = -1.0;
      else if (d < 0.0)
        d = 0.0;
      else if (d > w->h)
        d = w->h;
    }
  }

  const int printed = document && level >= 1;
  Print_Weld_Group_Sketch_And_List(g, w, document, level, sketch);
  if (printed) Print_Weld_Group_Forces(w, document);
  Weld_Group_Torsion(w, document, printed);
  Section_Values(w);
  // Fails only when all six values vanish; a group with a single usable line goes on.
  if (w->A_w < 0.001 && w->A_w_z < 0.001 && w->W_w_t < 0.001 && w->I_w_y < 0.001 &&
      w->I_w_z < 0.001 && w->A_w_y < 0.001) {
    // No line cross-section: a failure like every other result 1.
    g->U_w = -1.0;
    return 1;
  }
  if (printed) Print_Weld_Group_Section_Values(w, document, level);
  if (Weld_Group_Stresses(g, w, document, level, distribution)) return 1;
  Print_Weld_Group_Points(g, w, document, level, weld_checks && !silent_checks, distribution);
  // Plate lines and mode 0 end with the stresses, so a return of 0 here says nothing about the
  // resistance.
  if (w->plate_lines || g->mode == 0) return 0;
  return Check_Weld_Group_Resistance(g, w, document, level);
}

} // namespace

// Gives the slot whose output also stands for this one. Only the second slot of a mirrored pair
// has a partner: slot 5 gives 1, while slot 1 gives -1 and is printed itself.
int Weld_Group_Partner(const Weld_Group_Work *w, int slot) {
  if (!w->symmetric) return -1;
  switch (slot) {
  case 5:
    return 1;
  case 6:
    return 2;
  case 7:
    return 4;
  case 10:
    return 8;
  case 11:
    return 9;
  }
  return -1;
}

int Weld_Group_Slot_Of(const Weld_Group_Record *g, const Weld_Group_Work *w, int number) {
  if (w->round) return number == 1 && w->line[0].present ? 0 : -1;
  for (int i = 0; i < WELD_GROUP_SLOTS; i++)
    if (g->number[i] == number && w->line[i].present) return i;
  return -1;
}

int Init_Weld_Group_Record(Weld_Group_Record *group) {
  if (!group) return 1;
  // The clearing must come first, or it would wipe the defaults that the profile and plate
  // initialisers set.
  memset(group, 0, sizeof *group);
  group->opening_angle = 90.0;
  Init_Profile_Record(&group->profile);
  Init_Plate_Record(&group->plate);
  return 0;
}

int Check_Weld_Group_Line_Section(Weld_Group_Record *group, FILE *document, int level,
                                  int weld_checks, int sketch, int distribution) {
  if (!group) return 1;
  // Run_Check turns both switches on for fully penetrated butt welds. Without this copy, a record
  // reused with another weld type would still skip its dimension checks.
  const int32_t penetration = group->penetration_switch, skip = group->skip_weld_checks;
  Weld_Group_Work work;
  memset(&work, 0, sizeof work);
  const int result = Run_Check(group, &work, document, level, weld_checks, sketch, distribution);
  group->penetration_switch = penetration;
  group->skip_weld_checks = skip;
  return result;
}
