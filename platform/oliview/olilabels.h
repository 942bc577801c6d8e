// Labels of a list graphic against the graphic's own drawing: every text
// whose glyphs meet a line, a node mark or another text of the same block,
// or lie under a fill drawn after them or on a fill of nearly their own
// colour. Other fills are the ground a label may stand on (a plate's number
// on its plate); a line counts wherever it crosses the glyphs or touches
// them within one pixel at the check's resolution, its own dimension line
// too (a dimension's number stands beside its line, not on it).
#ifndef OLIVIEW_OLILABELS_H
#define OLIVIEW_OLILABELS_H

#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/olimodel.h"

struct Oli_Label_Collision {
  int text_line;     // line of the file of the text record
  std::string text;  // the text as UTF-8
  int other_line;    // line of the record it meets
  int other_code;    // that record's code (1 line, 34 node mask, 2/3/9/10 text)
  std::string other; // the other text, empty for a line
  int pixels;        // pixels of the text's glyphs (widened by one) on it
};

// Pixels per point of the check: 300 dpi.
const double OLI_LABEL_CHECK_PX_PER_PT = 300.0 / 72.0;

// Appends the collisions of the block's texts in record order (each pair
// once, the text that comes first as text); returns how many were found.
int Oli_Grafic_Label_Collisions(const Oli_Block *block, std::vector<Oli_Label_Collision> *out);
// Checks every graphic block of the document.
int Oli_Document_Label_Collisions(const Oli_Document *doc, std::vector<Oli_Label_Collision> *out);
// One line per collision ("line 657: "M20" on line 512 (record 1), 14 px"),
// then their count ("no label collisions" when there is none).
void Oli_Report_Label_Collisions(FILE *out, const std::vector<Oli_Label_Collision> &found);

#endif
