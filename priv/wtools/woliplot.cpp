#include "priv/wtools/woliplot.h"
