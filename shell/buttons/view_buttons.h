// Further buttons of the input pages, built like the activation button: a
// click ends the sheet's event, and while the page is built again the
// clicked button sets its flag (1, or 2 for the lower half of the up/down
// button). Each routine keeps one latch, shared by its buttons on a page.
#pragma once

// An invisible click area (x1, y1)-(x2, y2); a non-empty hint also brings
// the hand cursor. Returns flag.
int *Add_Click_Field(int area, int x1, int y1, int x2, int y2, int *flag, const char *hint);

// The up/down picture in (x, y - 12)-(x + 15, y + 5): a click on its upper
// half sets 1, on its lower half 2. Returns flag.
int *Add_UpDown_Button(int area, int x, int y, int *flag);

// The work picture left of (x, y) and, with a text, the text with its left
// end and base line at (x, y), both clickable, the text also as hint.
// Returns flag.
int *Add_Work_Button(int area, int x, int y, int *flag, const char *text);

// Forgets the remembered clicks and the known flags (tests, new dialogs).
void Reset_View_Buttons(void);
