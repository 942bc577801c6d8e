// The parameter report of a bracket.
#include "stahl_ec3/konsole/konsole_parameters.h"

int Print_Bracket_Parameters(Bracket_Record *record, FILE *document, int additional) {
  (void)record, (void)document, (void)additional;
  return 0;
}
