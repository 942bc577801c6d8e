// Imported sections beyond the live list: copies, comparison, merging of
// twins, positions, marks, renaming, searches over the exchange text, the
// settable exchange names, and the store of the list beside the position.
#ifndef ORVANTEXTR_QIMPORT_LIST_H
#define ORVANTEXTR_QIMPORT_LIST_H

#include <cstddef>
#include <cstdint>

#include "orvantextr/qimport.h"

// New section with kind, length, name and a copy of the text; null for null.
QImport_Section *Copy_QImport_Section(const QImport_Section *section);
// Deletes every section whose use count is 0.
void Drop_Unused_QImport_Sections(void);
// 0 when kind, length, name and text agree, else 1.
int32_t Compare_QImport_Sections(const QImport_Section *a, const QImport_Section *b);
// An equal twin earlier or later in the list takes over the section's use
// count (added to its own) and the section is deleted; returns the survivor.
QImport_Section *Merge_Duplicate_QImport_Section(QImport_Section *section);
int32_t Get_QImport_Section_Kind(const QImport_Section *section);
const char *Get_QImport_Section_Name(const QImport_Section *section);
// Section at the 1-based position, null outside the list.
QImport_Section *Get_QImport_Section_At(int32_t n);
int32_t Count_QImport_Sections(void);
void Unmark_QImport_Sections(void);
QImport_Section *Mark_QImport_Section(QImport_Section *section);
// New name (24 characters, blank padded) also in the text's «» field; 1 on
// success.
int32_t Rename_QImport_Section(QImport_Section *section, const char *name);

// First line after a line break that begins with the tag; 1 when found,
// with the number behind the tag when value is given.
int32_t Find_QImport_Section_Tag(QImport_Section *section, const char *tag, int32_t *value);
// Line at the text cursor (up to its line break), or null; advances it.
const char *Next_QImport_Text_Line(void);
// Number behind the four-character key after the "VALUES" line; 1 when read.
int32_t Get_QImport_Section_Value(QImport_Section *section, const char *key, double *value);

// Names of the exchange (at most 99 characters kept; null changes nothing).
const char *Set_Sektan_EIN_Name(const char *name);
const char *Set_QImport_Exchange_Name(const char *name);
const char *Set_QImport_Store_Extension(const char *text);
const char *Set_QImport_Caller_Name(const char *name);
const char *Get_Sektan_EIN_Name(void);
const char *Get_QImport_Exchange_Name(void);
const char *Get_QImport_Store_Extension(void);
const char *Get_QImport_Caller_Name(void);

// Drops the bytes that would break a name in the list, the store or
// Sektan.EIN: subscript switch 0xCE, « », apostrophes, control characters.
void Clean_QImport_Name(char *name);
// The name field (24 characters and a zero) from the n bytes of a «» field:
// zero bytes are left out, the rest is cut or padded with blanks to 24.
void Take_QImport_Name(char *name, const char *bytes, size_t n);
// Likewise, also without the bytes that Clean_QImport_Name drops.
void Take_Clean_QImport_Name(char *name, const char *bytes, size_t n);

// The store: base path, n in decimal when n >= 0, the extension. Null when
// the name would be too long.
const char *Make_QImport_Store_Name(char *buffer, int32_t n, int size);
// Writes the list into a temporary and renames it over the store (an empty
// list removes the store); 0 on success, 1 when the old store was kept.
int32_t Save_QImport_Store(int32_t n);
// Empties the list and loads the sections of the store; the number loaded.
int32_t Load_QImport_Store(int32_t n);
// Numbered store made the current one; 0 on success.
int32_t Commit_QImport_Store(int32_t n);
// Removes base path + digits + extension, never the current store; the
// number of files removed.
int32_t Delete_Numbered_QImport_Stores(void);

// Sektan.EIN beside the position's files with one block per section (a
// missing part or a short row writes " -1" and ends the block); 0 when the
// file is in place.
int32_t Write_Sektan_EIN_File(void);

#endif
