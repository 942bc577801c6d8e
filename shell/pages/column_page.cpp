// The column page (register 2) and the scale of the section pictures.
#include "shell/pages/column_page.h"

double Profile_Picture_Scale = 1.0;
