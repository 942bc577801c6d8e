// The wrappers of registers 2, 3 and 6 decide, by product mode and joint
// configuration, whether the column page or a connection page is built
// there and with which arguments, or which notice stands in its place.
#ifndef SHELL_MAIN_REGISTERS_REGISTER_WRAPPERS_H
#define SHELL_MAIN_REGISTERS_REGISTER_WRAPPERS_H

// What a wrapper's register shows.
enum {
  REGISTER_SHOWS_NOTHING = 0,
  REGISTER_SHOWS_NOTICE = 1,
  REGISTER_SHOWS_COLUMN_PAGE = 2,
  REGISTER_SHOWS_CONNECTION_PAGE = 3
};

struct Register_Wrapper_Plan {
  int shows;          // REGISTER_SHOWS_*
  const char *notice; // the notice, bold at (40, 50)
  int side;           // connection page: 0 right, 1 left
  // The page's two arguments: the column page's flag; the connection
  // page's two.
  int first, second;
  // The counters the page starts with.
  int profile_panel, steel_slot, bolt_slot;
};

// The plan of the column register and of the connection register of side
// (0 right, 1 left) for the edited joint in the running product mode.
Register_Wrapper_Plan Plan_Column_Register(void);
Register_Wrapper_Plan Plan_Connection_Register(int side);

#endif
