// The sheet "Darstellungsoptionen": show all rules of the annex pages and
// tables, or only those of one installed program.
#ifndef NAD_NAD_DISPLAY_OPTIONS_H
#define NAD_NAD_DISPLAY_OPTIONS_H

// 1 when the user confirmed with "ok" (the choice is then current), else 0
// with the current-definition state unchanged.
int Show_NAD_Display_Options(void);

#endif
