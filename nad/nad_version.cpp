#include "nad/nad_version.h"
