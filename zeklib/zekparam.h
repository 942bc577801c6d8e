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

// The empty text that the getters hand out for a missing one; never freed,
// never written to.
extern const char *const ZekParam_Empty_Text;

// Sets type, id (the object's number), extra (its ID) and a copy of the
// name (none for null); the text block stays. 0 for a null header or a
// failed copy.
int Set_ZekParam_Header(int type, int id, int extra, const char *name, ZekParam_Header *header);
// Takes ownership of text as the new text block (null removes it).
int Set_ZekParam_Header_Text(char *text, ZekParam_Header *header);

// Zeroes every integer and real and frees every text; counts stay.
void Clear_ZekParam_Values(ZekParam_Values *values);
// 1 when some integer or real is non-zero (NaN counts as 0) or some text
// entry exists, even an empty one.
int ZekParam_Values_Are_Set(const ZekParam_Values *values);
// destination := source with copies of the texts; 0 when a resize or a
// text copy failed (the other entries are still copied).
int Copy_ZekParam_Values(ZekParam_Values *destination, const ZekParam_Values *source);
// Per list with an output and a positive count: the stored entries first,
// then the defaults (when given) or 0 / the empty text. Texts are the
// stored pointers. 0 for null values.
int Get_ZekParam_Values(const ZekParam_Values *values, int *ints, const int *int_defaults,
                        int int_count, double *reals, const double *real_defaults, int real_count,
                        const char **texts, const char *const *text_defaults, int text_count);
// Per list: entry i of the source (at source map i, or i) goes to
// destination map i (or i); negative map entries are skipped. The lists
// grow to hold every destination, never shrink. Texts are copied. 0 for
// null values, a failed resize or a failed text copy.
int Set_ZekParam_Values_Mapped(ZekParam_Values *values, const int *ints, const int *int_map,
                               int int_count, const int *int_destinations, const double *reals,
                               const int *real_map, int real_count, const int *real_destinations,
                               const char *const *texts, const int *text_map, int text_count,
                               const int *text_destinations);
// 0 when index is outside the list.
int Get_ZekParam_Int(const ZekParam_Values *values, int index);
// The stored entry (null when it holds no text); the empty text when index
// is outside the list.
const char *Get_ZekParam_Text(const ZekParam_Values *values, int index);

#endif
