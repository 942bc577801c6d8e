// A routine that answers 1, kept in an object file of its own.
#include "zeklib/ctools.h"

int Stub_Return_One(void) {
  return 1;
}
