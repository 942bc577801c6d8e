// Copies of the thin-walled model's node and line lists, per-line analysis
// data (warping ends, plate elements, shear-entry positions, partial-section
// records) and the table of hooks of an outside plastic analysis.
#ifndef ORVANTEXTR_DWQB_MODEL_ACCESS_H
#define ORVANTEXTR_DWQB_MODEL_ACCESS_H

#include <cstdint>

#include "orvantextr/dwqb.h"

// The nodes in list order: their number; 0 for an empty list; -1 for a
// missing array, a capacity <= 0 or a list longer than the capacity (the
// first capacity entries then filled).
int Get_DWQB_Nodes(int32_t *ids, double *y, double *z, int32_t capacity);
// The lines in list order: ids, kinds, end node ids (-1 missing) and the
// nine property values each (the rise given as 0); results as Get_DWQB_Nodes.
int Get_DWQB_Lines(int32_t *ids, int32_t *kinds, int32_t *start_ids, int32_t *end_ids,
                   double *properties, int32_t capacity);
// 1 and the line's stored unit warping ordinates at its ends; 0 unknown id.
int Get_DWQB_Line_Warping_Ends(int32_t id, double *w_start, double *w_end);
// 1 and the line's plate-element data; 0 unknown id.
int Get_DWQB_Line_Plate_Element(int32_t id, int32_t *code, int32_t *first, int32_t *start_flag,
                                double *start_reduction, int32_t *last, int32_t *end_flag,
                                double *end_reduction, double *c, double *t);
// Position of the line's first shear entry (1-based, +1000 first of a chain,
// +2000 last, +10000 at a cut, negated when walked backwards); sign -1 when
// walked backwards. Unknown id: 0, sign 0. Without an entry: the number of
// entries, sign +1.
int Get_DWQB_Line_Shear_Index(int32_t id, int32_t *sign);
// Clears the record; 0 when the line or the record is missing, else the fill's result.
int Get_DWQB_TSG_Line(DWQB_Line *line, DWQB_TSG_Line *record);

// Installs the table (null uninstalls it); the table installed before.
DWQB_PLO_Hooks *Set_DWQB_PLO_Hooks(DWQB_PLO_Hooks *hooks);
DWQB_PLO_Hooks *Get_DWQB_PLO_Hooks(void);
// The object made last by the create hook while the general analysis path
// is on and the creation did not fail; null otherwise.
void *Get_DWQB_PLO_Hook_Object(void);

#endif
