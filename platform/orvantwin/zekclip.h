// Clipping a segment to a box, shared by the px layer's line walk and the
// labels that keep clear of the lines drawn.
#ifndef ORVANTWIN_ZEKCLIP_H
#define ORVANTWIN_ZEKCLIP_H

#include <algorithm>

// Liang-Barsky: the part t0..t1 (of 0..1) of the segment from (x1, y1) to
// (x2, y2) that lies in the box bx1..bx2, by1..by2 (edges included); false
// when the segment misses it.
inline bool Zek_Clip_Segment(double x1, double y1, double x2, double y2, double bx1, double by1,
                             double bx2, double by2, double *t0, double *t1) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - bx1, bx2 - x1, y1 - by1, by2 - y1};
  *t0 = 0.0, *t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0)
      *t0 = std::max(*t0, t);
    else
      *t1 = std::min(*t1, t);
    if (*t0 > *t1) return false;
  }
  return true;
}

#endif
