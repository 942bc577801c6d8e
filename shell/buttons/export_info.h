// The import log of the position (base_NN.EXP): the force imports append
// what they imported from where, the internal-forces page shows and deletes
// it.
#pragma once

#include <cstdio>

// delete_log non-zero: removes the log and returns null. Otherwise opens it
// for reading (read non-zero) or appending ("a+", created when missing);
// null when that fails. A log that is a link, a folder or a device is never
// appended to.
FILE *Open_Export_Info_File(int delete_log, int read);
// Lines of the log (a line over 199 characters counts once per piece); 0
// without a log.
int Count_Export_Info_Lines(void);
// Draw callback of the import-log info dialog.
void Draw_Export_Info_Text(int area, int x, int *y, void *data);
// The hover hint of the member-import button: the programs whose member
// exports can be imported, one a line (a static copy).
const char *Get_Force_Import_Sources_Text(void);
