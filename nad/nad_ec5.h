// EN 1995 (timber) parameters of a national-annex set: switches of the
// national rules, partial factors, k_mod, k_def, deflection limits and the
// further factors, with their text block.
#ifndef NAD_NAD_EC5_H
#define NAD_NAD_EC5_H

#include <cstdio>

enum {
  NAD_EC5_VERSION = 17,
  NAD_EC5_PRODUCTS = 10,      // product factors of Table 2.3
  NAD_EC5_LOAD_DURATIONS = 5, // permanent, long, medium, short, very short
  NAD_EC5_SERVICE_CLASSES = 3
};

// Deflection limits (denominators of l), in memory order.
enum {
  NAD_EC5_W_INST = 0,
  NAD_EC5_W_INST_CANTILEVER = 1,
  NAD_EC5_W_FIN = 2,
  NAD_EC5_W_FIN_CANTILEVER = 3,
  NAD_EC5_W_NET_FIN = 4,
  NAD_EC5_W_NET_FIN_CANTILEVER = 5
};

struct NAD_EC5_Record {
  int variant;                              // copy of the set's variant word
  int version;                              // block version last read
  int na1_table;                            // "Tabelle NA.1 anwenden"
  int na11_nails;                           // "NA.11 anwenden"
  double gamma_M_product[NAD_EC5_PRODUCTS]; // "LVL, Sperrholz, OSB" ... "Gipskarton, etc."
  int na4_table;                            // "Tabelle NA.4 anwenden"
  int na15_table;                           // "Tabelle NA.15 anwenden"
  int threaded_rods;                        // "Gewindestangen nach NA-DE"
  int lateral_torsional;                    // "Biegedrillknicken nach NA-DE"
  int fasteners_simple;                     // "Vereinfachtes Verfahren nach NA-DE"
  int k_mod_na1b;                           // k_mod after NA.1, index (b)
  int further_switch;                       // carried without a label
  double gamma_M_solid;                     // "Vollholz"
  double gamma_M_glulam;                    // "Brettschichtholz"
  double gamma_M_accidental;
  double gamma_M_fire;
  double k_mod[NAD_EC5_LOAD_DURATIONS][NAD_EC5_SERVICE_CLASSES];
  double k_def[NAD_EC5_SERVICE_CLASSES];
  double deflection[6]; // NAD_EC5_W_* order
  int k_cr_form;        // 1: the two k_cr values; 2: national rule
  int w_net_fin_comb;   // 1: characteristic combination
  double k_cr[2];       // solid and glued laminated timber; other products
  int na20_walls;       // NA.20
  int na21_sill;        // NA.21
  int na8_1_6_tension;  // NA.8.1.6
  int na7_holes;        // "NA.8.6 (NA.7) anwenden"
  double k_shape_coef;
  double k_shape_max;
  double glulam_slenderness;
  double gamma_M_clt; // "Brettsperrholz"
};

void Init_NAD_EC5_Standard(NAD_EC5_Record *record);
void Write_NAD_EC5_Record(FILE *stream, const NAD_EC5_Record *record);
// Resets to the standard values and reads the block; from_set_file 0 first
// looks for the head line " EC5 Parameter" before the next "#NAD". 1 when the
// block was read to its end, 0 otherwise.
int Read_NAD_EC5_Record(FILE *file, NAD_EC5_Record *record, int from_set_file);
void Set_NAD_EC5_Variant(NAD_EC5_Record *record, int variant);
// The comparison of two records, Compare_NAD_EC5_Record, lives with the
// legacy list (nad/nad_legacy.h), which matches sets by it.

#endif
