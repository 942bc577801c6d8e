// Inside our GUI library: writing a small file of the library (user
// settings, the window announcement) so that a reader never sees half of
// it and nothing planted at the target or beside it is written through.
#ifndef ORVANTWIN_ZEKFILE_INT_H
#define ORVANTWIN_ZEKFILE_INT_H

#include <sys/types.h>

#include <cstddef>

// Writes size bytes to a new temporary beside path, created exclusively
// under a name of this process, synced and renamed over path (a link at
// path is replaced). 1 on success; 0 leaves path as it was and no
// temporary behind.
int Zek_Replace_File(const char *path, const void *bytes, size_t size, mode_t mode);

#endif
