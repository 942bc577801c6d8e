// The part of a wall's outline before a cut (e <= e_cut), closed along the
// cut through the centre line, and the area integrals of such a chain; the
// shear-flow constants of a wall need them.
#include <climits>
#include <cmath>
#include <cstdio>

#include "orvantextr/dwqb.h"

namespace {

// States of the cut walk: 0 start, 1 the next inside segment closes, 2
// closed at the cut, 3 the next inside segment re-enters first, 4 re-entered.
struct Cut_Walk {
  const DWQB_Line *line;
  double e_cut;
  DWQB_Segment_Callback callback;
  void *user;
  int state;
  double yc, zc, ec; // the saved cut point on the centre line
};

// What a zero callback result stops: for a curved piece only the piece,
// leaving the state for the next inside segment.
enum Emission { Plain, Leaving, Closing, Reentry };

struct Segment {
  double y1, z1, y2, z2, e1, e2;
};

// Emits one segment; on a zero result sets the state a curved piece leaves
// behind. Returns the callback's result.
int Emit(Cut_Walk *w, double y1, double z1, double y2, double z2, double e1, double e2,
         Emission kind) {
  int r = w->callback(y1, z1, y2, z2, e1, e2, w->user);
  if (r == 0) {
    if (kind == Leaving || kind == Closing) w->state = 1;
    if (kind == Reentry) w->state = 3;
  }
  return r;
}

// Closes from the segment's end to the centre-line point at its parameter.
int Close(Cut_Walk *w, const Segment &s) {
  double e = std::fmax(-1.0, std::fmin(1.0, s.e2));
  Get_DWQB_Line_Centre_Point(w->line, e, &w->yc, &w->zc);
  w->ec = e;
  int r = Emit(w, s.y2, s.z2, w->yc, w->zc, s.e2, e, Closing);
  if (r != 0) w->state = 2;
  return r;
}

// Joins the saved cut point to the segment's start, then emits the segment.
int Reenter(Cut_Walk *w, const Segment &s) {
  int saved = w->state;
  if (Emit(w, w->yc, w->zc, s.y1, s.z1, w->ec, s.e1, Reentry) == 0) return 0;
  int r = Emit(w, s.y1, s.z1, s.y2, s.z2, s.e1, s.e2, Plain);
  w->state = r != 0 ? 4 : saved;
  return r;
}

// One segment against the cut; 0 when a callback returned 0.
int Cut_Segment(Cut_Walk *w, Segment s) {
  double ec = w->e_cut;
  bool in1 = s.e1 <= ec, in2 = s.e2 <= ec;
  if (!in1 && !in2) return 1;
  if (in1 && in2) {
    if (w->state == 2) return Emit(w, s.y1, s.z1, s.y2, s.z2, s.e1, s.e2, Plain);
    if (w->state == 3) return Reenter(w, s);
    bool close = w->state == 1;
    int r = Emit(w, s.y1, s.z1, s.y2, s.z2, s.e1, s.e2, Plain);
    if (r == 0 || !close) return r;
    return Close(w, s);
  }
  // A crossing, interpolated linearly in e, replaces the outside end.
  double t = (ec - s.e1) / (s.e2 - s.e1);
  double y = s.y1 + t * (s.y2 - s.y1), z = s.z1 + t * (s.z2 - s.z1);
  Emission kind = Plain;
  if (in1) {
    s.y2 = y;
    s.z2 = z;
    s.e2 = ec;
    kind = Leaving;
  } else {
    s.y1 = y;
    s.z1 = z;
    s.e1 = ec;
  }
  if (w->state == 2) return Reenter(w, s);
  int r = Emit(w, s.y1, s.z1, s.y2, s.z2, s.e1, s.e2, kind);
  if (r == 0) return 0;
  return Close(w, s);
}

} // namespace

int Walk_DWQB_Cut_Outline(const DWQB_Line *line, double e_cut, DWQB_Segment_Callback callback,
                          void *user) {
  if (!line) return 0;
  if (!callback) return 0;
  Cut_Walk w = {line, e_cut, callback, user, 0, 0.0, 0.0, 0.0};
  for (int k = 0; k < DWQB_Outline_Pieces; k++) {
    const DWQB_Outline_Piece *piece = &line->outline[k];
    if (!Is_DWQB_Piece_Present(piece)) continue;
    if ((piece->flags & DWQB_Piece_Curved) == 0) {
      Segment s = {piece->y1, piece->z1, piece->y2, piece->z2, piece->e1, piece->e2};
      if (Cut_Segment(&w, s) == 0) return 0;
      continue;
    }
    int32_t n = piece->segments;
    int32_t m = n > INT32_MAX / 2 ? n : 2 * n;
    if (m < 0) m = n;
    if (m < 1) m = 1;
    double mid = (piece->e1 + piece->e2) / 2.0, half = (piece->e2 - piece->e1) / 2.0;
    Segment s;
    Get_DWQB_Line_Outline_Point(-1.0, piece, &s.y2, &s.z2);
    s.e2 = mid - half;
    for (int32_t j = 1; j <= m; j++) {
      double p = j == m ? 1.0 : j * (2.0 / m) - 1.0;
      s.y1 = s.y2;
      s.z1 = s.z2;
      s.e1 = s.e2;
      Get_DWQB_Line_Outline_Point(p, piece, &s.y2, &s.z2);
      s.e2 = mid + half * p;
      if (Cut_Segment(&w, s) == 0) break; // ends this piece only
    }
  }
  return 1;
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double e1,
                                    double e2, void *user) {
  Cut_Area_Accumulator *acc = static_cast<Cut_Area_Accumulator *>(user);
  if (!acc) return 1;
  acc->A += Calc_Triangle_Moment_Z(0, y1, z1, y2, z2);
  acc->Sz += Calc_Triangle_Moment_YZ(0, y1, z1, y2, z2);
  acc->Sy += Calc_Triangle_Moment_Z(1, y1, z1, y2, z2);
  if (!acc->started) {
    acc->started = 1;
  } else {
    double jump = std::fabs(y1 - acc->y) + std::fabs(z1 - acc->z);
    if (jump > 1e-6)
      printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
             "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
             acc->line ? acc->line->id : 0, acc->e_cut, jump, e1, y1, z1, e2, y2, z2);
  }
  acc->y = y2;
  acc->z = z2;
  return 1;
}
