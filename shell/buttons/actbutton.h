// shell/buttons/ (library shell_buttons): the small controls the input pages,
// the editors and the print control share, below all of them.
//   actbutton (this header), view_buttons, clamps (value clamps of fields),
//   question_dialog, end_dialog ("BEARBEITUNG BEENDEN"), export_info (the
//   position's import log)
//
// The activation button of the input pages: a small picture with a label
// that turns a click into a one-shot request flag. The click ends the
// sheet's event; while the page is built again the clicked button sets its
// flag to 1, and the page acts on the flag and clears it.
#pragma once

// Adds the button to the scrollable view area: the picture left of (x, y)
// and, unless hide_text is set or text is empty or null, the label with its
// left end and base line at (x, y).
void Add_Act_Button(int area, int x, int y, int *flag, const char *text, int hide_text);

// The right end of the click area of a button whose picture ends at x - 7
// and whose label starts at x: 6 pixels a character, and at least to the
// end of the label as the normal font draws it (the area of the picture
// alone without a text).
int Button_Label_Right(int x, const char *text);

// Forgets the remembered click and the known flags (tests, new dialogs).
void Reset_Act_Buttons(void);
