// The steel material record and the steel grades of a member.
#include "material/stbmat.h"
