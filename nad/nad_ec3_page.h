// The EN 1993 parameter page of a national-annex set, and the pieces of its
// layout that the pages built like it (EN 1995, 1996, 1999) share: section
// headings, column heads and rows shaded from above their text.
#ifndef NAD_NAD_EC3_PAGE_H
#define NAD_NAD_EC3_PAGE_H

#include "nad/nad_ec3.h"
#include "nad/nad_sheet.h"

// Grey of the labels that follow another setting.
enum { NAD_EC3_GREY_RGB = 0xC0C0C0 };

// ---- Shared by the pages built like the EN 1993 page ----------------------

// A row whose clause (x 4-56) and explanation (x 200-382) cells are shaded,
// when shade is non-zero, from y - above to y + height (a height of 1 counts
// as 2); then the non-empty texts at x 10, 67 and 206 in the font word (null
// texts are skipped). Returns y + height.
int Add_NAD_Shaded_Row(const NAD_Sheet_State *sheet, int area, int y, int height, int above,
                       int shade, const char *clause, const char *parameter,
                       const char *explanation, int font);
// Section heading at y: a band (4, y - 13)-(382, y + 6) in the title colour
// and the check box at (26, y) with the title in the heading font, bound to
// expanded and enabled by the always-one int.
void Add_NAD_Section_Heading(NAD_Sheet_State *sheet, int area, int y, const char *title,
                             int *expanded);
// The strip row (strip_y, strip_height), the column heads "Kapitel",
// "Parameter", "Erläuterung" on a 30-pixel row below it and the black line 6
// below the heads, rows shaded from `above` pixels over their y. Returns the
// y of the first content row (heads + 30).
int Add_NAD_Column_Heads(NAD_Sheet_State *sheet, int area, int strip_y, int strip_height,
                         int above);

// ---- The EN 1993 page -----------------------------------------------------

// Sections of the page and their expanded flags (1-1 and 1-8 start open).
enum {
  EC3_PAGE_1_1 = 0,
  EC3_PAGE_1_2 = 1,
  EC3_PAGE_1_8 = 2,
  EC3_PAGE_1_5 = 3,
  EC3_PAGE_1_9 = 4,
  EC3_PAGE_6 = 5,
  EC3_PAGE_SECTION_COUNT = 6
};
extern int EC3_Page_Expanded[EC3_PAGE_SECTION_COUNT];
// Colours, fonts and flags of the EN 1993 page; separator_colour is the grey
// of dependent labels.
extern NAD_Sheet_State EC3_Page_Sheet;

// Fills the area with the EN 1993 parameters of the record; edits go straight
// into it. Returns 0 (the area's finish).
int Draw_EC3_NAD_Sheet(int area, NAD_EC3_Record *record, int editable);
// The EN 1993-1-1 and (fire rules) EN 1993-1-2 sections from *y on.
void Draw_EC3_1_NAD_Sections(int area, int *y, NAD_EC3_1_Record *record, int editable);
// The EN 1993-1-8, 1-5, 1-9 and 6 sections from *y on, each as the rule
// groups ask.
void Draw_EC3_8_NAD_Sections(int area, int *y, NAD_EC3_8_Record *record, int editable);
// Rows of the page, shaded from 10 pixels over y (Add_EC3_1_NAD_Row: 8 for
// the small font). Return y + height.
int Add_EC3_1_NAD_Row(int area, int y, int height, const char *clause, const char *parameter,
                      const char *explanation, int font);
int Add_EC3_8_NAD_Row(int area, int y, int height, const char *clause, const char *parameter,
                      const char *explanation, int font);

#endif
