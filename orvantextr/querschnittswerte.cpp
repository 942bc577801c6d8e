// Section values of a requested section: the cache of the last computed
// section.
#include "orvantextr/querschnittswerte.h"

#include <cstring>

DWQB_Section_Key Make_Querschnittswerte_Key_Template(void) {
  DWQB_Section_Key key;
  memset(&key, 0, sizeof(key));
  key.fixed.code = 99999;
  key.fixed.mirror = ' ';
  return key;
}

DWQB_Section_Key Querschnittswerte_Cache_Key = Make_Querschnittswerte_Key_Template();

void Invalidate_Querschnittswerte_Cache(void) {
  Querschnittswerte_Cache_Key.fixed.code = 99999;
}
