// The EN 1993 parameter page of a national-annex set.
#ifndef NAD_NAD_EC3_PAGE_H
#define NAD_NAD_EC3_PAGE_H

#include "nad/nad_ec3.h"
#include "nad/nad_sheet.h"

// Grey of the labels that follow another setting.
enum { NAD_EC3_GREY_RGB = 0xC0C0C0 };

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
