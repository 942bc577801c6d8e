// The internal-forces page of register 4: the reference point and sign
// convention of the load table, the imports and the load editor's table of
// the chosen kind. Build_Page_Internal_Forces is declared with the other
// builders in register_pages.h.
#ifndef SHELL_MAIN_REGISTERS_FORCES_PAGE_H
#define SHELL_MAIN_REGISTERS_FORCES_PAGE_H

// Whether the force-set picker is installed: -1 until the first build of
// the page looks, then 0 or 1 for the rest of the run.
extern int Kraftor_Available;

// The pictures of the page: the import buttons (rows at y 0 member export,
// 36 delete table, 76 text file, 51 px wide) and the member family shown in
// the text of the member import.
extern const char Forces_Import_Buttons_Bitmap[];
extern const char Forces_Member_Family_Bitmap[];

#endif
