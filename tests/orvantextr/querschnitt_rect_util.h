// Small general sections for the engine tests: rectangles as area groups
// and single reinforcement points.
#ifndef TESTS_ORVANTEXTR_QUERSCHNITT_RECT_UTIL_H
#define TESTS_ORVANTEXTR_QUERSCHNITT_RECT_UTIL_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/spannungsdehnung.h"

// Steel-like law: ±235000 kN/m² reached at ±1.11905 ‰, limit 25 ‰.
inline Spannungsdehnungslinie *Add_Steel_Law(Querschnitt *section, int id) {
  double p[Law_Param_Count] = {235000, 235000, -1.11905, 1.11905, 25, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(id, 2, nullptr, p);
  Add_Spannungsdehnungslinie(section, line);
  return line;
}

// A user copy of the built-in concrete law "C30/37" (no built-in marker).
inline Spannungsdehnungslinie *Add_Concrete_Law(Querschnitt *section, int id) {
  const Spannungsdehnungslinie *c = Find_Builtin_Spannungsdehnungslinie("C30/37");
  Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(id, 1, nullptr, c->params);
  Add_Spannungsdehnungslinie(section, line);
  return line;
}

// Area group over the rectangle [y0, y1] x [z0, z1], counter-clockwise.
inline Querschnittsgruppe *Add_Rectangle(Querschnitt *section, Spannungsdehnungslinie *line,
                                         double y0, double y1, double z0, double z1) {
  const double y[4] = {y0, y1, y1, y0}, z[4] = {z0, z0, z1, z1};
  Querschnittsknoten *n[4];
  for (int i = 0; i < 4; ++i) {
    n[i] = New_Querschnittsknoten(0, y[i], z[i]);
    Add_Querschnittsknoten(section, n[i]);
  }
  Querschnittsgruppe *area = New_Querschnittsflaeche(0, line);
  for (int i = 0; i < 4; ++i) {
    Querschnittskante *edge = New_Querschnittskante(0, n[i], n[(i + 1) % 4], 0.0);
    Add_Querschnittskante(section, edge);
    Add_Querschnittsflaeche_Kante(area, edge);
  }
  Add_Querschnittsgruppe(section, area);
  return area;
}

inline Querschnittsgruppe *Add_Point(Querschnitt *section, Spannungsdehnungslinie *line, double y,
                                     double z, double area) {
  Querschnittsknoten *node = New_Querschnittsknoten(0, y, z);
  Add_Querschnittsknoten(section, node);
  Querschnittsgruppe *group = New_Querschnittspunktgruppe(0, line);
  Add_Querschnittspunkt(group, node, area);
  Add_Querschnittsgruppe(section, group);
  return group;
}

#endif
