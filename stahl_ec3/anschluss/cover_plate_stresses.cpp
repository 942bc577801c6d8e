// Cover-plate splice verification (cover_plate_splice.h).
#include "stahl_ec3/anschluss/cover_plate_splice.h"
