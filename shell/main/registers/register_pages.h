// The builders of the register pages: each adds the items of its register
// to the page's scrollable view area at the sheet's displacement (dx, dy)
// within (x_max, y_max) (NPIXEL_X - 1, NPIXEL_Y - 1) and returns the y
// below its last item.
#ifndef SHELL_MAIN_REGISTERS_REGISTER_PAGES_H
#define SHELL_MAIN_REGISTERS_REGISTER_PAGES_H

typedef int (*Register_Page_Builder)(int area, int dx, int dy, int x_max, int y_max);

// Register 1: settings, uniform steel and bolts, partial factors, data
// exchange, components, the joint picture.
int Build_Page_Settings(int area, int dx, int dy, int x_max, int y_max);
// Registers 2, 3 and 6: the wrappers of the column and connection pages.
int Build_Page_Column(int area, int dx, int dy, int x_max, int y_max);
int Build_Page_Connection_Right(int area, int dx, int dy, int x_max, int y_max);
int Build_Page_Connection_Left(int area, int dx, int dy, int x_max, int y_max);
// Register 4: the internal forces.
int Build_Page_Internal_Forces(int area, int dx, int dy, int x_max, int y_max);
// Register 5: the results of the last calculation.
int Build_Page_Results(int area, int dx, int dy, int x_max, int y_max);

// The builder of a register (1 to 6); null for a register whose page is not
// built, which then stays empty.
Register_Page_Builder Register_Page_Builder_Of(int register_number);

#endif
