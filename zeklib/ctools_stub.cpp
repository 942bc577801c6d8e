// Routines that answer 1 and 0, kept in an object file of their own.
#include "zeklib/ctools.h"

int Stub_Return_One(void) {
  return 1;
}

int Stub_Return_Zero(void) {
  return 0;
}
