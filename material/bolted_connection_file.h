// The bolted connection's block in a data file (write, read with the upgrade
// of older blocks) and its copy.
#ifndef MATERIAL_BOLTED_CONNECTION_FILE_H
#define MATERIAL_BOLTED_CONNECTION_FILE_H

#include <cstdio>

#include "material/bolted_connection.h"

enum { BOLTED_CONNECTION_BLOCK_VERSION = 7 };

// Resets the target, then copies every input field; null target ignored,
// null source leaves the reset record.
void Copy_Bolted_Connection_Record(const Bolted_Connection_Record *source,
                                   Bolted_Connection_Record *target);
// 0 written, 1 failed (also for a null file or record). For an anchor bolt
// the concrete's design strength is first kept in its first-band slot.
int Write_Bolted_Connection_Record(FILE *file, Bolted_Connection_Record *record);
// 0 read, 1 failed (also for a null file or record, a refused version, a
// short read or a fastener kind or category outside its table). The
// notices of the old-block upgrade show only with show_notices outside
// refresh mode.
int Read_Bolted_Connection_Record(FILE *file, Bolted_Connection_Record *record, int show_notices);

#endif
