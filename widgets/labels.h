// Labels put into the builders' view area; each returns the width it used
// so that a row can be laid out from left to right. y is the base line.
#ifndef WIDGETS_LABELS_H
#define WIDGETS_LABELS_H

// The text in the font word, in the text colour when state is non-zero,
// else grey. Does not check for a selected view area.
int Add_Text_Label(int x, int y, const char *text, int state);
// As Add_Text_Label with the state read from the cell; 0 and nothing added
// while no view area is selected.
int Add_Label(int x, int y, const char *text, const int *state);
// The text with the heading style added; text width + 5, 2 when empty.
int Add_Heading_Label(int x, int y, const char *text, const int *state);

#endif
