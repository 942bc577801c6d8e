// The results pages of register 5: the utilisation bars of the last
// calculation per combination, side and check, the overall utilisation and
// the verdict, and the act button that shows the list of the governing
// combination. Build_Page_Results is declared with the other builders in
// register_pages.h.
#ifndef SHELL_MAIN_REGISTERS_RESULTS_PAGE_H
#define SHELL_MAIN_REGISTERS_RESULTS_PAGE_H

// Set by the act button "maßgeb. Lk anzeigen" ("Fehler, Lk anzeigen"); the
// next build of the page shows the governing combination's list and clears
// it.
extern int Governing_Preview_Request;

// The layout of the cover-plate splices (mode 165), which
// Build_Page_Results hands over to.
int Build_Page_Results_Splice(int area, int dx, int dy, int x_max, int y_max);

enum {
  RESULTS_DETAIL_COMBINATIONS = 11,      // detail rows below this many combinations
  RESULTS_SPLICE_DETAIL_COMBINATIONS = 6 // the same for cover-plate splices
};

// "%.0lf%%" of u × 100 into out (size bytes), bounded: a percentage above
// 999999 shows as ">999999%", one that is not a number as "---". Returns
// out.
char *Format_Utilisation_Percent(char *out, int size, double u);

#endif
