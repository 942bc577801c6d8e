// Parameter objects of the sibling exports: a header (type, ID, name, long
// text) and three value lists (integers, reals, texts), read from and
// written to their text format; the long-text block "TXB".
#ifndef ZEKLIB_ZEKPARAM_H
#define ZEKLIB_ZEKPARAM_H

#include <cstdio>

// Longest name kept from a header line, longest text kept from a value list.
const int ZEKPARAM_NAME_MAX = 199;
const int ZEKPARAM_TEXT_MAX = 99;
// Most entries one value list may announce; a larger count is a read failure.
const int ZEKPARAM_COUNT_MAX = 1000000;
// A TXB block holds at most 100,000 chunks of 255 characters; a longer
// announced length is a read failure.
const int ZEK_TXB_CHUNK_MAX = 255;
const int ZEK_TXB_CHUNKS_MAX = 100000;
const int ZEK_TXB_LENGTH_MAX = ZEK_TXB_CHUNK_MAX * ZEK_TXB_CHUNKS_MAX;

struct ZekParam_Header {
  int type;
  int id;
  int extra;
  char *name;       // owned
  char *text_block; // owned, may be null
};

// A null array counts as empty, whatever its count.
struct ZekParam_Values {
  int int_count;
  int real_count;
  int text_count;
  int *ints;
  double *reals;
  char **texts; // owned texts, entries may be null
};

// 0 for a null record, else 1.
int Init_ZekParam_Header(ZekParam_Header *header);
void Free_ZekParam_Header(ZekParam_Header *header);
// Reads "type id «name» extra flags" (type decimal or 0x hexadecimal, the
// last two optional); header flag bit 0 adds a TXB block ended by "#EOC".
// The header must be initialised; 1 on success, 0 on failure (then freed).
int Read_ZekParam_Header(FILE *file, ZekParam_Header *header);
// Writes "0x%x %d «%s» %d %d" with flag bit 0 when there is a text block,
// then the block and "#EOC". 1 on success, 0 on a write error.
int Write_ZekParam_Header(FILE *file, const ZekParam_Header *header);

int Init_ZekParam_Values(ZekParam_Values *values);
// Negative counts are 0; new entries are 0 or null; 1, or 0 when memory is
// missing (the record then keeps its old lists, consistent).
int Resize_ZekParam_Values(ZekParam_Values *values, int int_count, int real_count, int text_count);
void Free_ZekParam_Values(ZekParam_Values *values);
// Each count argument of 0 or more means its count is read from the file;
// with flags bit 0 the counts read size the lists, otherwise the arguments
// do (extra values are read and dropped). The record must be initialised;
// 1 when every announced value was read, else 0 with the record emptied.
int Read_ZekParam_Values(FILE *file, int int_count, int real_count, int text_count,
                         ZekParam_Values *values, int flags);
// "%d %d %d\n", the integers " %d", the reals " %.6e", each text «text» on
// its own line. 1 on success, 0 on a write error.
int Write_ZekParam_Values(FILE *file, const ZekParam_Values *values);
// Real number index; 0 when out of range or the list is missing.
double Get_ZekParam_Double(const ZekParam_Values *values, int index);

// A new text from "TXB<length>" and its «chunks» (byte 0x01 = line end);
// null when there is no block, its length is 0 or less or too large, or
// memory is missing.
char *Read_TXB_Text(FILE *file);
// "TXB%d\n" and chunks of at most 100 characters; a null text has length 0.
// 1 on success, 0 on a write error.
int Write_TXB_Text(FILE *file, const char *text);

#endif
