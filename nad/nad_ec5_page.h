// EN 1995 (timber) parameters of a national-annex set: the rule switches,
// the editor page, its output-list tables and the record copy.
#ifndef NAD_NAD_EC5_PAGE_H
#define NAD_NAD_EC5_PAGE_H

#include <cstdio>

#include "nad/nad_ec5.h"

// Positions of the EN 1995 rule string.
enum {
  EC5_GROUP_SLENDERNESS = 0, // lateral-torsional slenderness factor, the page's banner
  EC5_GROUP_MATERIAL = 1,    // material safety factors
  EC5_GROUP_K_MOD = 2,       // modification factors
  EC5_GROUP_K_DEF = 3,       // deformation factors
  EC5_GROUP_DEFLECTION = 4,  // deflection limits
  EC5_GROUP_CRACK = 5,       // crack factor
  EC5_GROUP_NET_FINAL = 6,   // net final deflection
  EC5_GROUP_OPTIONS = 7,     // national-annex options table
  EC5_GROUP_TORSION = 8,     // torsion
  EC5_RULE_GROUP_COUNT = 9
};

// Switches of the EN 1995 rule groups (all 1 at start), set by
// Select_EC5_Rule_Groups.
extern int EC5_Rule_Groups[EC5_RULE_GROUP_COUNT];
// Expanded flags of the page's sections, by rule position (all 1 at start).
extern int EC5_Section_Expanded[EC5_RULE_GROUP_COUNT];

// All switches on; then the program's rule string, or for a definition
// with a count only its application number: 220 and 242 all but the
// options table (torsion only for 242), 73 to 76 the options table only.
void Select_EC5_Rule_Groups(void);

// The page on the view area; edits go straight into the record. Returns
// the result of Finish_Scrollable_View_Area.
int Draw_EC5_NAD_Sheet(int area, NAD_EC5_Record *record, int editable);
// A row: with a positive height the clause and explanation cells shaded
// from 10 pixels above y to y + height (1 counts as 2); non-null, non-empty
// texts at x 10, 67 and 206. Returns y + height (y for height 0).
int Add_EC5_NAD_Row(int area, int y, int height, const char *clause, const char *parameter,
                    const char *explanation, int font);
// Draw function of the page's pictures: piece (an int 1 to 9) of the
// bitmap NAD\EC5OrvantNads.bmp at (x1, y1); other pieces draw nothing.
void Draw_EC5_NAD_Picture(int x1, int y1, int x2, int y2, void *piece);
// Change function of the kcr check box: the edited record's crack-factor
// rule becomes 2 for a non-zero value, else 1.
void Set_EC5_Crack_Factor_Rule(int value, double *number);
// The EN 1995 tables of the active set; nothing without a document.
void Write_EC5_NAD_Tables(FILE *document);
// Every field but the version word; nothing when either is null.
void Copy_EC5_NAD_Record(NAD_EC5_Record *destination, const NAD_EC5_Record *source);

#endif
