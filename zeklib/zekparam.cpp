// Parameter objects: header, value lists and TXB long texts in the text
// format of the sibling exports.
#include "zekparam.h"

#include <cmath>
#include <cstring>

#include "zekalloc.h"
#include "zekscan.h"
#include "zektext.h"

namespace {

const unsigned char OPEN = static_cast<unsigned char>(GUILLEMET_OPEN);
const unsigned char CLOSE = static_cast<unsigned char>(GUILLEMET_CLOSE);
const int TXB_WRITE_CHUNK = 100;
const char TXB_LINE_END = '\x01';

// Next byte that is not a blank, tab or line end; it stays in the file.
int Peek_Non_Blank(FILE *file) {
  int c;
  do {
    c = fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != EOF) ungetc(c, file);
  return c;
}

// «text» into a buffer of size bytes (the rest of a longer text skipped);
// 0 when no framed text follows.
int Read_Required_Framed(FILE *file, char *buffer, int size) {
  buffer[0] = '\0';
  if (Peek_Non_Blank(file) != OPEN) return 0;
  return Read_Framed_Text(file, buffer, size, OPEN, CLOSE) >= 0;
}

// Resizes one array of count entries of elem bytes to wanted entries,
// zeroing the new ones; an empty list frees the array. 0 when memory is
// missing (the array is then unchanged).
int Resize_Array(void **array, int count, int wanted, size_t elem) {
  if (wanted == 0) {
    Zek_Free(__FILE__, __LINE__, "ZekParam_Values", *array);
    *array = nullptr;
    return 1;
  }
  int old = *array ? count : 0;
  if (*array && wanted == old) return 1;
  void *grown = Zek_Realloc(__FILE__, __LINE__, "ZekParam_Values", *array,
                            static_cast<size_t>(wanted) * elem);
  if (!grown) return 0;
  if (wanted > old)
    memset(static_cast<char *>(grown) + static_cast<size_t>(old) * elem, 0,
           static_cast<size_t>(wanted - old) * elem);
  *array = grown;
  return 1;
}

int Read_Count(FILE *file, int *count) {
  if (fscanf(file, " %d", count) != 1) return 0;
  return *count >= 0 && *count <= ZEKPARAM_COUNT_MAX;
}

} // namespace

int Init_ZekParam_Header(ZekParam_Header *header) {
  if (!header) return 0;
  memset(header, 0, sizeof *header);
  return 1;
}

void Free_ZekParam_Header(ZekParam_Header *header) {
  if (!header) return;
  Zek_Free(__FILE__, __LINE__, "ZekParam_Header", header->name);
  Zek_Free(__FILE__, __LINE__, "ZekParam_Header", header->text_block);
  header->name = nullptr;
  header->text_block = nullptr;
}

int Read_ZekParam_Header(FILE *file, ZekParam_Header *header) {
  if (!file || !header) return 0;
  Free_ZekParam_Header(header);
  Init_ZekParam_Header(header);
  if (fscanf(file, " %i%d", &header->type, &header->id) != 2) return 0;
  char name[ZEKPARAM_NAME_MAX + 1];
  if (!Read_Required_Framed(file, name, sizeof name)) return 0;
  header->name = Zek_Strdup(__FILE__, __LINE__, "ZekParam_Header", name);
  if (!header->name) return 0;
  int rest[2];
  Read_Int_Values_Line(file, rest, 2);
  header->extra = rest[0];
  if (rest[1] & 1) {
    header->text_block = Read_TXB_Text(file);
    Find_Tag_Line(file, "#EOC", 0);
  }
  return 1;
}

int Write_ZekParam_Header(FILE *file, const ZekParam_Header *header) {
  if (!file || !header) return 0;
  int flags = header->text_block ? 1 : 0;
  if (fprintf(file, "0x%x %d «%s» %d %d\n", static_cast<unsigned>(header->type), header->id,
              header->name ? header->name : "", header->extra, flags) < 0)
    return 0;
  if (flags && (!Write_TXB_Text(file, header->text_block) || fputs("#EOC\n", file) < 0)) return 0;
  return !ferror(file);
}

int Init_ZekParam_Values(ZekParam_Values *values) {
  if (!values) return 0;
  memset(values, 0, sizeof *values);
  return 1;
}

int Resize_ZekParam_Values(ZekParam_Values *values, int int_count, int real_count, int text_count) {
  if (!values) return 0;
  if (int_count < 0) int_count = 0;
  if (real_count < 0) real_count = 0;
  if (text_count < 0) text_count = 0;
  void *ints = values->ints;
  if (!Resize_Array(&ints, values->int_count, int_count, sizeof(int))) return 0;
  values->ints = static_cast<int *>(ints);
  values->int_count = int_count;
  void *reals = values->reals;
  if (!Resize_Array(&reals, values->real_count, real_count, sizeof(double))) return 0;
  values->reals = static_cast<double *>(reals);
  values->real_count = real_count;
  if (values->texts && text_count < values->text_count) {
    for (int i = text_count; i < values->text_count; ++i) {
      Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->texts[i]);
      values->texts[i] = nullptr;
    }
  }
  int old_texts = values->texts ? values->text_count : 0;
  if (text_count < old_texts) values->text_count = text_count;
  void *texts = values->texts;
  if (!Resize_Array(&texts, old_texts, text_count, sizeof(char *))) return 0;
  values->texts = static_cast<char **>(texts);
  values->text_count = text_count;
  return 1;
}

void Free_ZekParam_Values(ZekParam_Values *values) {
  if (!values) return;
  if (values->texts)
    for (int i = 0; i < values->text_count; ++i)
      Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->texts[i]);
  Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->texts);
  Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->reals);
  Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->ints);
  Init_ZekParam_Values(values);
}

int Read_ZekParam_Values(FILE *file, int int_count, int real_count, int text_count,
                         ZekParam_Values *values, int flags) {
  if (!values) return 0;
  Free_ZekParam_Values(values);
  if (!file) return 0;
  int wanted[3] = {int_count, real_count, text_count};
  int announced[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (wanted[k] >= 0 && !Read_Count(file, &announced[k])) return 0;
    if (flags & 1) wanted[k] = announced[k];
  }
  if (!Resize_ZekParam_Values(values, wanted[0], wanted[1], wanted[2])) return 0;
  int ok = 1;
  for (int i = 0; ok && i < announced[0]; ++i) {
    int value;
    if (fscanf(file, " %d", &value) != 1)
      ok = 0;
    else if (i < values->int_count)
      values->ints[i] = value;
  }
  for (int i = 0; ok && i < announced[1]; ++i) {
    double value = 0.0;
    if (!Scan_Finite_Real(file, &value))
      ok = 0;
    else if (i < values->real_count)
      values->reals[i] = value;
  }
  for (int i = 0; ok && i < announced[2]; ++i) {
    char text[ZEKPARAM_TEXT_MAX + 1];
    if (!Read_Required_Framed(file, text, sizeof text))
      ok = 0;
    else if (i < values->text_count) {
      values->texts[i] = Zek_Strdup(__FILE__, __LINE__, "ZekParam_Values", text);
      if (!values->texts[i]) ok = 0;
    }
  }
  if (!ok) Free_ZekParam_Values(values);
  return ok;
}

int Write_ZekParam_Values(FILE *file, const ZekParam_Values *values) {
  if (!file || !values) return 0;
  int ni = values->ints ? values->int_count : 0;
  int nr = values->reals ? values->real_count : 0;
  int nt = values->texts ? values->text_count : 0;
  if (fprintf(file, "%d %d %d\n", ni, nr, nt) < 0) return 0;
  for (int i = 0; i < ni; ++i)
    if (fprintf(file, " %d", values->ints[i]) < 0) return 0;
  if (ni > 0 && fputc('\n', file) == EOF) return 0;
  for (int i = 0; i < nr; ++i)
    if (fprintf(file, " %.6e", values->reals[i]) < 0) return 0;
  if (nr > 0 && fputc('\n', file) == EOF) return 0;
  for (int i = 0; i < nt; ++i)
    if (Write_Guillemet_Text(file, values->texts[i]) != 0 || fputc('\n', file) == EOF) return 0;
  return !ferror(file);
}

double Get_ZekParam_Double(const ZekParam_Values *values, int index) {
  if (!values || !values->reals || index < 0 || index >= values->real_count) return 0;
  return values->reals[index];
}

char *Read_TXB_Text(FILE *file) {
  if (!file) return nullptr;
  int length = 0;
  if (Peek_Non_Blank(file) != 'T') return nullptr;
  if (fgetc(file) != 'T' || fgetc(file) != 'X' || fgetc(file) != 'B') return nullptr;
  if (fscanf(file, "%d", &length) != 1) return nullptr;
  if (length <= 0 || length > ZEK_TXB_LENGTH_MAX) return nullptr;
  char *text = static_cast<char *>(
      Zek_Calloc(__FILE__, __LINE__, "TXB", static_cast<size_t>(length) + 1, 1));
  if (!text) return nullptr;
  int total = 0;
  for (int chunk = 0; chunk < ZEK_TXB_CHUNKS_MAX && total < length; ++chunk) {
    if (Peek_Non_Blank(file) != OPEN) break;
    fgetc(file);
    int c;
    for (int n = 0; n < ZEK_TXB_CHUNK_MAX && (c = fgetc(file)) != EOF && c != CLOSE; ++n)
      if (total < length) text[total++] = c == TXB_LINE_END ? '\n' : static_cast<char>(c);
  }
  return text;
}

int Write_TXB_Text(FILE *file, const char *text) {
  if (!file) return 0;
  size_t length = text ? strlen(text) : 0;
  if (length > static_cast<size_t>(ZEK_TXB_LENGTH_MAX)) return 0;
  if (fprintf(file, "TXB%d\n", static_cast<int>(length)) < 0) return 0;
  for (size_t at = 0; at < length; at += TXB_WRITE_CHUNK) {
    if (fputc(OPEN, file) == EOF) return 0;
    for (size_t i = at; i < length && i < at + TXB_WRITE_CHUNK; ++i)
      if (fputc(text[i] == '\n' ? TXB_LINE_END : text[i], file) == EOF) return 0;
    if (fputc(CLOSE, file) == EOF || fputc('\n', file) == EOF) return 0;
  }
  return !ferror(file);
}

const char *const ZekParam_Empty_Text = "";

int Set_ZekParam_Header(int type, int id, int extra, const char *name, ZekParam_Header *header) {
  if (!header) return 0;
  header->type = type;
  header->id = id;
  header->extra = extra;
  Zek_Free(__FILE__, __LINE__, "ZekParam_Header", header->name);
  header->name = nullptr;
  if (!name) return 1;
  header->name = Zek_Strdup(__FILE__, __LINE__, "ZekParam_Header", name);
  return header->name ? 1 : 0;
}

int Set_ZekParam_Header_Text(char *text, ZekParam_Header *header) {
  if (!header) return 0;
  if (header->text_block != text)
    Zek_Free(__FILE__, __LINE__, "ZekParam_Header", header->text_block);
  header->text_block = text;
  return 1;
}

void Clear_ZekParam_Values(ZekParam_Values *values) {
  if (!values) return;
  if (values->ints)
    for (int i = 0; i < values->int_count; ++i) values->ints[i] = 0;
  if (values->reals)
    for (int i = 0; i < values->real_count; ++i) values->reals[i] = 0.0;
  if (values->texts)
    for (int i = 0; i < values->text_count; ++i) {
      Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->texts[i]);
      values->texts[i] = nullptr;
    }
}

int ZekParam_Values_Are_Set(const ZekParam_Values *values) {
  if (!values) return 0;
  if (values->ints)
    for (int i = 0; i < values->int_count; ++i)
      if (values->ints[i] != 0) return 1;
  if (values->reals)
    for (int i = 0; i < values->real_count; ++i)
      if (!std::isnan(values->reals[i]) && values->reals[i] != 0.0) return 1;
  if (values->texts)
    for (int i = 0; i < values->text_count; ++i)
      if (values->texts[i]) return 1;
  return 0;
}

int Copy_ZekParam_Values(ZekParam_Values *destination, const ZekParam_Values *source) {
  if (!destination) return 0;
  if (!source) return Resize_ZekParam_Values(destination, 0, 0, 0);
  if (destination == source) return 1;
  int ni = source->ints ? source->int_count : 0;
  int nr = source->reals ? source->real_count : 0;
  int nt = source->texts ? source->text_count : 0;
  if (!Resize_ZekParam_Values(destination, ni, nr, nt)) return 0;
  for (int i = 0; i < ni; ++i) destination->ints[i] = source->ints[i];
  for (int i = 0; i < nr; ++i) destination->reals[i] = source->reals[i];
  int ok = 1;
  for (int i = 0; i < nt; ++i) {
    Zek_Free(__FILE__, __LINE__, "ZekParam_Values", destination->texts[i]);
    destination->texts[i] = nullptr;
    if (!source->texts[i]) continue;
    destination->texts[i] = Zek_Strdup(__FILE__, __LINE__, "ZekParam_Values", source->texts[i]);
    if (!destination->texts[i]) ok = 0;
  }
  return ok;
}

int Get_ZekParam_Values(const ZekParam_Values *values, int *ints, const int *int_defaults,
                        int int_count, double *reals, const double *real_defaults, int real_count,
                        const char **texts, const char *const *text_defaults, int text_count) {
  if (!values) return 0;
  int ni = values->ints ? values->int_count : 0;
  int nr = values->reals ? values->real_count : 0;
  int nt = values->texts ? values->text_count : 0;
  if (ints)
    for (int i = 0; i < int_count; ++i)
      ints[i] = i < ni ? values->ints[i] : int_defaults ? int_defaults[i] : 0;
  if (reals)
    for (int i = 0; i < real_count; ++i)
      reals[i] = i < nr ? values->reals[i] : real_defaults ? real_defaults[i] : 0.0;
  if (texts)
    for (int i = 0; i < text_count; ++i)
      texts[i] = i < nt ? values->texts[i] : text_defaults ? text_defaults[i] : ZekParam_Empty_Text;
  return 1;
}

namespace {

// Entries needed for count stores through the destination map.
int Needed_Size(int count, const int *destinations) {
  if (!destinations) return count;
  int needed = 0;
  for (int i = 0; i < count; ++i)
    if (destinations[i] >= 0 && destinations[i] + 1 > needed) needed = destinations[i] + 1;
  return needed;
}

int Larger(int a, int b) {
  return a > b ? a : b;
}

} // namespace

int Set_ZekParam_Values_Mapped(ZekParam_Values *values, const int *ints, const int *int_map,
                               int int_count, const int *int_destinations, const double *reals,
                               const int *real_map, int real_count, const int *real_destinations,
                               const char *const *texts, const int *text_map, int text_count,
                               const int *text_destinations) {
  if (!values) return 0;
  if (int_count < 0) int_count = 0;
  if (real_count < 0) real_count = 0;
  if (text_count < 0) text_count = 0;
  int ni = values->ints ? values->int_count : 0;
  int nr = values->reals ? values->real_count : 0;
  int nt = values->texts ? values->text_count : 0;
  if (!Resize_ZekParam_Values(values, Larger(ni, Needed_Size(int_count, int_destinations)),
                              Larger(nr, Needed_Size(real_count, real_destinations)),
                              Larger(nt, Needed_Size(text_count, text_destinations))))
    return 0;
  if (ints)
    for (int i = 0; i < int_count; ++i) {
      int to = int_destinations ? int_destinations[i] : i;
      int from = int_map ? int_map[i] : i;
      if (to >= 0 && from >= 0) values->ints[to] = ints[from];
    }
  if (reals)
    for (int i = 0; i < real_count; ++i) {
      int to = real_destinations ? real_destinations[i] : i;
      int from = real_map ? real_map[i] : i;
      if (to >= 0 && from >= 0) values->reals[to] = reals[from];
    }
  int ok = 1;
  if (texts)
    for (int i = 0; i < text_count; ++i) {
      int to = text_destinations ? text_destinations[i] : i;
      if (to < 0) continue;
      Zek_Free(__FILE__, __LINE__, "ZekParam_Values", values->texts[to]);
      values->texts[to] = nullptr;
      int from = text_map ? text_map[i] : i;
      if (from < 0 || !texts[from]) continue;
      values->texts[to] = Zek_Strdup(__FILE__, __LINE__, "ZekParam_Values", texts[from]);
      if (!values->texts[to]) ok = 0;
    }
  return ok;
}

int Get_ZekParam_Int(const ZekParam_Values *values, int index) {
  if (!values || !values->ints || index < 0 || index >= values->int_count) return 0;
  return values->ints[index];
}

const char *Get_ZekParam_Text(const ZekParam_Values *values, int index) {
  if (!values || !values->texts || index < 0 || index >= values->text_count)
    return ZekParam_Empty_Text;
  return values->texts[index];
}
