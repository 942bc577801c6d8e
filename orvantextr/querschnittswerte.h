// Section values of a requested section: the cache of the last computed
// section.
#ifndef ORVANTEXTR_QUERSCHNITTSWERTE_H
#define ORVANTEXTR_QUERSCHNITTSWERTE_H

#include "orvantextr/dwqb.h"

// Template of every new key: code 99999, mirror character blank, every other
// byte 0, so that bytes no field sets compare equal.
DWQB_Section_Key Make_Querschnittswerte_Key_Template(void);

// Key of the section computed last.
extern DWQB_Section_Key Querschnittswerte_Cache_Key;

// Forces the next request to recompute: the cached key matches no request.
void Invalidate_Querschnittswerte_Cache(void);

#endif
