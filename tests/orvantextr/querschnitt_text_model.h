// The general section of the text-form tests and the fuzz seeds: a
// rectangle with an arc edge, three laws (one referring to another) and a
// group of each kind.
#ifndef TESTS_ORVANTEXTR_QUERSCHNITT_TEXT_MODEL_H
#define TESTS_ORVANTEXTR_QUERSCHNITT_TEXT_MODEL_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/spannungsdehnung.h"

inline const double Querschnitt_Text_Steel[14] = {235000, 235000, -1.11905, 1.11905, 25, 0, 1,
                                                  0,      0,      0,        0,       0,  0, 0};

// A rectangle 0.3 x 0.5 with one arc edge; the built-in concrete C30/37, a
// steel law and a second steel law referring to the first; a group of each
// kind. Node ids 7, 9, 11, 13 get the numbers 1 to 4.
struct Querschnitt_Text_Model {
  Querschnitt *section = New_Querschnitt(3, 0);
  Querschnittsknoten *node[4] = {};
  Querschnittskante *edge[4] = {};
  Spannungsdehnungslinie *concrete = nullptr, *steel = nullptr, *reduced = nullptr;

  Querschnitt_Text_Model() {
    const double y[4] = {0, 0.3, 0.3, 0}, z[4] = {0, 0, 0.5, 0.5};
    for (int i = 0; i < 4; ++i) {
      node[i] = New_Querschnittsknoten(7 + 2 * i, y[i], z[i]);
      Add_Querschnittsknoten(section, node[i]);
    }
    for (int i = 0; i < 4; ++i) {
      edge[i] = New_Querschnittskante(21 + i, node[i], node[(i + 1) % 4], i == 1 ? 0.05 : 0.0);
      Add_Querschnittskante(section, edge[i]);
    }
    const Spannungsdehnungslinie *c30 = Find_Builtin_Spannungsdehnungslinie("C30/37");
    concrete = New_Spannungsdehnungslinie(31, c30->type, c30->name, c30->params);
    steel = New_Spannungsdehnungslinie(32, 2, "S235", Querschnitt_Text_Steel);
    reduced = New_Spannungsdehnungslinie(33, 2, "S235 reduziert", Querschnitt_Text_Steel);
    reduced->linked = steel;
    reduced->linked_factor = 0.5;
    Add_Element_Ref(&steel->header);
    Add_Spannungsdehnungslinie(section, concrete);
    Add_Spannungsdehnungslinie(section, steel);
    Add_Spannungsdehnungslinie(section, reduced);

    Querschnittsgruppe *area = New_Querschnittsflaeche(41, concrete);
    for (Querschnittskante *e : edge) Add_Querschnittsflaeche_Kante(area, e);
    Add_Querschnittsgruppe(section, area);
    Querschnittsgruppe *points = New_Querschnittspunktgruppe(42, steel);
    Add_Querschnittspunkt(points, node[0], 0.0004);
    Add_Querschnittspunkt(points, node[2], 0.0004);
    Add_Querschnittsgruppe(section, points);
    Add_Querschnittsgruppe(section, New_Querschnittskreis(43, steel, node[1], 0.012));
    Querschnittsgruppe *lines = New_Querschnittsliniengruppe(44, reduced);
    Add_Querschnittslinie(lines, edge[0], 0.01);
    Add_Querschnittslinie(lines, edge[2], 0.01);
    Add_Querschnittsgruppe(section, lines);
  }
  ~Querschnitt_Text_Model() { Free_Querschnitt(section); }
};

#endif
