// Line networks of standard thin-walled cross-sections.
#include "stahl_ec3/catalogue/section_line_builders.h"

#include "stahl_ec3/catalogue/profile_outline.h"

namespace {

// Describes standard sections by the centre lines of their plates, with the thickness attached to
// each line. Every builder function works out node positions from the outer dimensions, collects
// nodes and lines in a local Builder and hands it to Build_Network, which allocates and fills the
// real network. Lines refer to nodes by the order of the Node calls, so inserting a node shifts
// the indices after it. Plates are split wherever another one joins, so that both use the same
// node. The result is null when the allocation fails.
struct Builder_Node {
  double y, z;
};

struct Builder_Line {
  int start, end;
  double t;
  double sagitta;
};

// Limits both arrays, and Node and Line rely on it without counting. The largest case, the trough
// with plate overhangs and two-sided top flanges, takes 10 nodes and 9 lines; a bigger section
// needs a higher value.
const int Builder_Max = 12;

// Collects nodes and lines in order before the network is allocated.
struct Builder {
  // Each count is also the next free index. Entries beyond it are uninitialised and must not be
  // read.
  int node_count = 0, line_count = 0;
  Builder_Node nodes[Builder_Max];
  Builder_Line lines[Builder_Max];
  void Node(double y, double z) { nodes[node_count++] = {y, z}; }
  void Line(int start, int end, double t, double sagitta = 0.0) {
    lines[line_count++] = {start, end, t, sagitta};
  }
};

Section_Line_Network *Build_Network(const Builder &b) {
  Section_Line_Network *net = New_Section_Line_Network(b.node_count, b.line_count);
  if (!net) return nullptr;
  for (int i = 0; i < b.node_count; i++)
    Set_Section_Line_Network_Node(net, i, b.nodes[i].y, b.nodes[i].z);
  for (int j = 0; j < b.line_count; j++) {
    const Builder_Line &l = b.lines[j];
    // The same thickness goes to both ends, and tapers and radii are zero, so every plate is of
    // constant thickness with sharp corners.
    Set_Section_Line_Network_Line(net, j, l.start, l.end, l.sagitta, l.t, l.t, 0, 0, 0, 0, 0, 0);
  }
  return net;
}

} // namespace

Section_Line_Network *New_Box_Girder_Line_Network(double h, double b, double tf, double tw,
                                                  double e) {
  Builder g;
  double zb = tf / 2, zt = h - tf / 2;
  // e runs from the flange end to the web axis. Up to half the web thickness no flange projects
  // past the web, and four corner nodes are enough.
  if (e > tw / 2) {
    g.Node(b, zb);
    g.Node(b - e, zb);
    g.Node(e, zb);
    g.Node(0, zb);
    g.Node(b, zt);
    g.Node(b - e, zt);
    g.Node(e, zt);
    g.Node(0, zt);
    g.Line(0, 1, tf);
    g.Line(1, 2, tf);
    g.Line(2, 3, tf);
    // Joins the two flanges at their inner nodes; this is why each flange consists of three lines
    // instead of one.
    g.Line(1, 5, tw);
    g.Line(2, 6, tw);
    g.Line(4, 5, tf);
    g.Line(5, 6, tf);
    g.Line(6, 7, tf);
  } else {
    g.Node(b, zb);
    g.Node(0, zb);
    g.Node(b, zt);
    g.Node(0, zt);
    g.Line(0, 1, tf);
    g.Line(0, 2, tw);
    g.Line(1, 3, tw);
    g.Line(2, 3, tf);
  }
  return Build_Network(g);
}

Section_Line_Network *New_Trough_Line_Network(double h, double b, double tb, double tt, double tw,
                                              double e, double bo, double bt) {
  Builder g;
  double zb = tb / 2, zt = h - tt / 2;
  double yr, yl;
  int right, left; // nodes at the foot of the right and the left web
  int outside = e > tw / 2;
  if (outside) {
    yr = b - e;
    yl = e;
    g.Node(b, zb);
    g.Node(yr, zb);
    g.Node(yl, zb);
    g.Node(0, zb);
    g.Line(0, 1, tb);
    g.Line(1, 2, tb);
    g.Line(2, 3, tb);
    right = 1;
    left = 2;
  } else {
    yr = b - tw / 2;
    yl = tw / 2;
    g.Node(yr, zb);
    g.Node(yl, zb);
    g.Line(0, 1, tb);
    right = 0;
    left = 1;
  }
  // Index of the first top node, 4 or 2 depending on the base plate, so the branches below can
  // number their nodes independently of it.
  int k = g.node_count;
  // bo is the part of the top flange outside the web axis and bt its whole width. With yr = 80, bo
  // = 10 and bt = 30 the right flange has nodes at 90, 80 and 60. An inner part exists only if it
  // reaches beyond half the web.
  if (bo > tw / 2 && bt > bo + tw / 2) {
    g.Node(yr + bo, zt);
    g.Node(yr, zt);
    g.Node(yr + bo - bt, zt);
    g.Node(yl - bo + bt, zt);
    g.Node(yl, zt);
    g.Node(yl - bo, zt);
    g.Line(right, k + 1, tw);
    g.Line(left, k + 4, tw);
    g.Line(k, k + 1, tt);
    g.Line(k + 1, k + 2, tt);
    g.Line(k + 3, k + 4, tt);
    g.Line(k + 4, k + 5, tt);
  } else if (bo > tw / 2) {
    // No inner part remains, so each flange ends at its web axis and bt is not used.
    g.Node(yr + bo, zt);
    g.Node(yr, zt);
    g.Node(yl, zt);
    g.Node(yl - bo, zt);
    g.Line(right, k + 1, tw);
    g.Line(left, k + 2, tw);
    g.Line(k, k + 1, tt);
    g.Line(k + 2, k + 3, tt);
  } else if (bt > tw) {
    // Without an outer part the width counts from the web axis, or from the
    // section's edges when the webs stand on the plate's ends.
    g.Node(yr, zt);
    g.Node(outside ? yr - bt : b - bt, zt);
    g.Node(outside ? yl + bt : bt, zt);
    g.Node(yl, zt);
    g.Line(right, k, tw);
    g.Line(left, k + 3, tw);
    g.Line(k, k + 1, tt);
    g.Line(k + 2, k + 3, tt);
  } else {
    // Without a top flange the webs run up to the full height h instead of stopping at a plate
    // axis.
    g.Node(yr, h);
    g.Node(yl, h);
    g.Line(right, k, tw);
    g.Line(left, k + 1, tw);
  }
  return Build_Network(g);
}

Section_Line_Network *New_Box_Trough_Line_Network(double h, double b, double tb, double tt,
                                                  double tw, double e, double d) {
  Builder g;
  double zb = tb / 2;
  if (e > tw / 2) {
    g.Node(b, zb);
    g.Node(b - e, zb);
    g.Node(e, zb);
    g.Node(0, zb);
    g.Line(0, 1, tb);
    g.Line(1, 2, tb);
    g.Line(2, 3, tb);
    // d is the distance of the upper plate's axis from the web ends. With h = 100 and d = 20 the
    // plate lies at z = 80 and the webs go on to 100, split at 80 to share its nodes. Otherwise
    // the plate closes the section flush, with its axis at h - tt / 2.
    if (d > tt / 2) {
      g.Node(b - e, h - d);
      g.Node(e, h - d);
      g.Node(b - e, h);
      g.Node(e, h);
      g.Line(1, 4, tw);
      g.Line(2, 5, tw);
      g.Line(4, 5, tt);
      g.Line(4, 6, tw);
      g.Line(5, 7, tw);
    } else {
      g.Node(b - e, h - tt / 2);
      g.Node(e, h - tt / 2);
      g.Line(1, 4, tw);
      g.Line(2, 5, tw);
      g.Line(4, 5, tt);
    }
  } else {
    // The web axes move in by half a thickness, so the outer faces stay at 0 and b.
    double yr = b - tw / 2, yl = tw / 2;
    g.Node(yr, zb);
    g.Node(yl, zb);
    if (d > tt / 2) {
      g.Node(yr, h - d);
      g.Node(yl, h - d);
      g.Node(yr, h);
      g.Node(yl, h);
      g.Line(0, 1, tb);
      g.Line(0, 2, tw);
      g.Line(1, 3, tw);
      g.Line(2, 3, tt);
      g.Line(2, 4, tw);
      g.Line(3, 5, tw);
    } else {
      g.Node(yr, h - tt / 2);
      g.Node(yl, h - tt / 2);
      g.Line(0, 1, tb);
      g.Line(0, 2, tw);
      g.Line(1, 3, tw);
      g.Line(2, 3, tt);
    }
  }
  return Build_Network(g);
}

Section_Line_Network *New_I_Section_Line_Network(double h, double bu, double bo, double tu,
                                                 double to, double tw) {
  Builder g;
  double zu = tu / 2, zo = h - to / 2;
  // The web stands at the middle of the wider flange.
  double ym = bu > bo ? bu / 2 : bo / 2;
  // With bu = 200 and bo = 100, ym is 100: this flange spans 200 to 0 and the other one 150 to 50.
  g.Node(ym + bu / 2, zu);
  g.Node(ym, zu);
  g.Node(ym - bu / 2, zu);
  g.Node(ym + bo / 2, zo);
  g.Node(ym, zo);
  g.Node(ym - bo / 2, zo);
  g.Line(0, 1, tu);
  g.Line(1, 2, tu);
  g.Line(1, 4, tw);
  g.Line(3, 4, to);
  g.Line(4, 5, to);
  return Build_Network(g);
}

Section_Line_Network *New_Rectangular_Tube_Line_Network(double h, double b, double tf, double tw) {
  Builder g;
  // The nodes sit on the wall axes: b = 100 and tw = 10 give y = 95 and 5, which keeps the outer
  // width at 100.
  g.Node(b - tw / 2, tf / 2);
  g.Node(tw / 2, tf / 2);
  g.Node(b - tw / 2, h - tf / 2);
  g.Node(tw / 2, h - tf / 2);
  g.Line(0, 1, tf);
  g.Line(0, 2, tw);
  g.Line(1, 3, tw);
  g.Line(2, 3, tf);
  return Build_Network(g);
}

Section_Line_Network *New_Channel_Line_Network(double h, double b, double tf, double tw) {
  Builder g;
  // The web stands on the side of large y; the flanges end free at y = 0, so no half thickness is
  // taken off there.
  g.Node(b - tw / 2, tf / 2);
  g.Node(0, tf / 2);
  g.Node(b - tw / 2, h - tf / 2);
  g.Node(0, h - tf / 2);
  g.Line(0, 1, tf);
  g.Line(0, 2, tw);
  g.Line(2, 3, tf);
  return Build_Network(g);
}

Section_Line_Network *New_T_Section_Line_Network(double h, double b, double tf, double tw) {
  Builder g;
  g.Node(b, tf / 2);
  g.Node(b / 2, tf / 2);
  g.Node(0, tf / 2);
  // The free end of the web reaches the full height, while its other end starts on the flange
  // axis.
  g.Node(b / 2, h);
  g.Line(0, 1, tf);
  g.Line(1, 2, tf);
  g.Line(1, 3, tw);
  return Build_Network(g);
}

Section_Line_Network *New_Angle_Line_Network(double h, double b, double th, double tv) {
  Builder g;
  // Free end of the upright leg at z = 0; the two legs meet in node 1, where their axes cross.
  g.Node(b - tv / 2, 0);
  g.Node(b - tv / 2, h - th / 2);
  g.Node(0, h - th / 2);
  g.Line(0, 1, tv);
  g.Line(1, 2, th);
  return Build_Network(g);
}

Section_Line_Network *New_Z_Section_Line_Network(double h, double b, double tf, double tw) {
  Builder g;
  // Each flange extends from the web axis at b / 2 to one side only, the first to b and the second
  // to 0.
  g.Node(b, tf / 2);
  g.Node(b / 2, tf / 2);
  g.Node(b / 2, h - tf / 2);
  g.Node(0, h - tf / 2);
  g.Line(0, 1, tf);
  g.Line(1, 2, tw);
  g.Line(2, 3, tf);
  return Build_Network(g);
}

Section_Line_Network *New_Oval_Tube_Line_Network(double h, double b, double t) {
  Builder g;
  double yc = b / 2, zc = h / 2;
  if (h == b) {
    // Two half circles, upper from right to left, lower back again.
    g.Node(b - t / 2, zc);
    g.Node(t / 2, zc);
    // The arc height equals half the chord, which makes a half circle: b = h = 100 and t = 10 give
    // nodes at 95 and 5, a chord of 90 and a height of 45. Swapping the nodes in the second line
    // puts its arc on the opposite side.
    g.Line(0, 1, t, -(h - t) / 2);
    g.Line(1, 0, t, -(h - t) / 2);
    return Build_Network(g);
  }
  // Four arcs anticlockwise, each bulging outwards, joined on the ellipse.
  double A = (h - t) / 2, B = (b - t) / 2;
  double X, Y, sB, sA;
  // A and B are the half axes of the wall's centre line. X and Y locate the joints relative to the
  // centre; sA = A - Y is the height of the two arcs crossing the vertical axis and sB = B - X
  // that of the two at the sides.
  Approximate_Ellipse_By_Arcs(&X, &Y, &sB, A, B, &sA);
  g.Node(yc + X, zc + Y);
  g.Node(yc - X, zc + Y);
  g.Node(yc - X, zc - Y);
  g.Node(yc + X, zc - Y);
  g.Line(0, 1, t, -sA);
  g.Line(1, 2, t, -sB);
  g.Line(2, 3, t, -sA);
  g.Line(3, 0, t, -sB);
  return Build_Network(g);
}

Section_Line_Network *New_Flat_Bar_Line_Network(double h, double t) {
  Builder g;
  // Lies on the axis at t / 2, so the bar occupies y from 0 to t; both ends are free and use the
  // full height.
  g.Node(t / 2, 0);
  g.Node(t / 2, h);
  g.Line(0, 1, t);
  return Build_Network(g);
}
