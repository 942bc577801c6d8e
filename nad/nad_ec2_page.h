// Editor page of the EN 1992 (concrete) parameters of a national-annex set:
// building rules, fire and bridges on a scrollable view area, each shown as
// far as the current program's rule groups ask for it.
#ifndef NAD_NAD_EC2_PAGE_H
#define NAD_NAD_EC2_PAGE_H

#include "nad/nad_ec2.h"

// The three collapsible parts of the page.
enum { EC2_PAGE_BUILDINGS = 0, EC2_PAGE_FIRE = 1, EC2_PAGE_BRIDGES = 2, EC2_PAGE_PARTS = 3 };

// Expanded flags of the parts, toggled by their check boxes; they keep the
// user's choice between drawings (initially 1, 0, 1).
extern int EC2_Page_Expanded[EC2_PAGE_PARTS];

// Draws the page of the record into the view area; every field and button is
// bound to the record and enabled only when editable is non-zero. Redraw it
// after an edit: the choice buttons decide which items stand there. With the
// German annex's variant word set, k and k_m of the fire rules become 1.0.
// Returns 0 (also for a null record, which draws nothing).
int Draw_EC2_NAD_Sheet(int area, NAD_EC2_Record *rec, int editable);

#endif
