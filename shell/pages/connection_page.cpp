// The connection page (registers 3 and 6).
#include "shell/pages/connection_page.h"

int Page_Side = 0;
