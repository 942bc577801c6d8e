// The collected messages of the current slot as a bold text box of the
// output list.
#ifndef STAHL_EC3_OLILIST_MESSAGE_SLOT_PRINT_H
#define STAHL_EC3_OLILIST_MESSAGE_SLOT_PRINT_H

#include <cstdio>

enum { MESSAGE_SLOT_TEXT_BOX = 4 };

// Empties text box 4, adds every line of the current slot in bold (without
// its line end and its leading control pairs) and writes the box framed to
// its widest line into the document.
void Print_Current_Slot_Messages(FILE *document);

#endif
