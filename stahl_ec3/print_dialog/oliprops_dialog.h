// stahl_ec3/print_dialog/ (library print_dialog): this one dialog, over the
// output properties of olilist and the widgets.
//
// The print-control dialog "Ausdrucksteuerung" of the output properties.
#ifndef STAHL_EC3_PRINT_DIALOG_OLIPROPS_DIALOG_H
#define STAHL_EC3_PRINT_DIALOG_OLIPROPS_DIALOG_H

#include "stahl_ec3/olilist/oliprops.h"

// The print-control dialog "Ausdrucksteuerung": edits the record in place;
// OK and break both keep what the page changed.
void Edit_Output_Properties(Output_Properties *props);
// Fills the dialog's scrollable view area with the items bound to props.
void Draw_Output_Properties_Page(Output_Properties *props, int area);
// Runs the remarks editor when the page's remarks button was pressed (1,
// the page is to be drawn again; else 0), then re-wraps the remarks.
int Edit_Vorbemerkungen(Output_Properties *props);

#endif
