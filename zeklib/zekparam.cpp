// Parameter objects: header, value lists and TXB long texts in the text
// format of the sibling exports.
#include "zekparam.h"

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
