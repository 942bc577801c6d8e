// The values of a set's EN 1991 wind and snow tables: their value block in
// the user file <DRAM>\WUSL-NADs.def, the comparison and the copy of two
// table records.
#include "nad/nad_ec1.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"

namespace {

const double EC1_TOLERANCE = 0.0001;
const char *const COPY_COMMENT = "benutzerdefiniert, editierbar";

int Value_Count(const NAD_EC1_Table *t) {
  return t->values ? t->columns * t->rows : 0;
}

// Whether both tables have the same shape, so their values pair up.
bool Same_Shape(const NAD_EC1_Table *a, const NAD_EC1_Table *b) {
  return a->columns == b->columns && a->rows == b->rows && a->values && b->values;
}

int Write_Table(FILE *file, int n, const NAD_EC1_Table *t) {
  int result = fprintf(file, "~TAB%d\n%s\n", n, t->value_set_name ? t->value_set_name : "");
  const double *v = t->values;
  for (int r = 0; v && r < t->rows; r++) {
    for (int c = 0; c < t->columns; c++) result = fprintf(file, " %6.3f", v[r * t->columns + c]);
    result = fprintf(file, "\n");
  }
  return fprintf(file, "\n") < 0 ? -1 : result;
}

// Copies the old user file into the new one; a missing file has nothing to
// copy. false when an existing file cannot be read: writing on would lose it.
bool Copy_Old_Content(const char *path, FILE *out) {
  struct stat st;
  if (lstat(path, &st) != 0) return errno == ENOENT;
  FILE *in = Open_Regular_File_For_Reading(path);
  if (!in) return false;
  char buffer[4096];
  size_t got = 0;
  int last = '\n';
  while ((got = fread(buffer, 1, sizeof buffer, in)) > 0) {
    if (fwrite(buffer, 1, got, out) != got) break;
    last = static_cast<unsigned char>(buffer[got - 1]);
  }
  const bool read_all = !ferror(in);
  fclose(in);
  // The next block's "#NAD" must begin a line of its own.
  if (last != '\n') fputc('\n', out);
  return read_all;
}

} // namespace

int Write_NAD_EC1_Tables(FILE *file, const NAD_EC1_Tables *tables) {
  if (!file || !tables) return -1;
  int result = fprintf(file, "~DATA\n%d %d %d\n\n", 1, tables->count1, tables->count2);
  for (int i = 0; i < NAD_EC1_TABLES; i++) {
    const NAD_EC1_Table *t = tables->tables[i];
    if (t && t->loaded) result = Write_Table(file, i + 1, t);
  }
  result = fprintf(file, "~TAB99\n %d 0", NAD_EC1_TABLES);
  for (int i = 0; i < NAD_EC1_TABLES; i++) result = fprintf(file, " %d", tables->list[i]);
  return fprintf(file, "\n\n") < 0 ? -1 : result;
}

int Write_NAD_EC1_Values(int append, const char *name, const NAD_EC1_Tables *tables) {
  const char *dram = ZekGetEnv("DRAM");
  if (!dram || !name || !tables) return -1;
  char path[4096], mapped[4096];
  int n = snprintf(path, sizeof path, "%s\\WUSL-NADs.def", dram);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return -1;
  if (!Map_Zek_Path(path, mapped, sizeof mapped)) return -1;
  FILE *out = Open_Save_Stream(mapped, "w");
  if (!out) return -1;
  if (append && !Copy_Old_Content(mapped, out)) {
    Abandon_Save_Stream(out);
    return -1;
  }
  fprintf(out, "#NAD\n%s\n%d\n\n", name, tables->selector);
  Write_NAD_EC1_Tables(out, tables);
  return Commit_Save_Stream(out) == 0 ? 0 : -1;
}

int Compare_NAD_EC1_Tables(const NAD_EC1_Tables *a, const NAD_EC1_Tables *b) {
  if (!a || !b) return a != b;
  for (int i = 0; i < NAD_EC1_TABLES; i++) {
    const NAD_EC1_Table *ta = a->tables[i], *tb = b->tables[i];
    if (!ta || !tb) continue;
    if (ta->loaded != 0 && tb->loaded == 0) return 1;
    if (ta->loaded == 0) {
      if (tb->loaded != 0) return 1;
      continue;
    }
    if (!Same_Shape(ta, tb)) return 1;
    for (int k = 0; k < Value_Count(ta); k++)
      if (std::fabs(ta->values[k] - tb->values[k]) > EC1_TOLERANCE) return 1;
  }
  for (int i = 0; i < NAD_EC1_TABLES; i++)
    if (a->list[i] != b->list[i]) return 1;
  return a->count1 != b->count1 || a->count2 != b->count2;
}

int Copy_NAD_EC1_Tables(NAD_EC1_Tables *dst, const NAD_EC1_Tables *src) {
  if (!dst || !src) return 0;
  for (int i = 0; i < NAD_EC1_TABLES; i++) {
    NAD_EC1_Table *td = dst->tables[i];
    const NAD_EC1_Table *ts = src->tables[i];
    if (!td) continue;
    // A source of another shape has no values that fit the destination.
    if (!ts || !ts->loaded || !Same_Shape(td, ts)) {
      td->loaded = 0;
      continue;
    }
    char *comment = Zek_Strdup(__FILE__, __LINE__, "EC1 text", COPY_COMMENT);
    if (!comment) Abort_Out_Of_Memory();
    if (td->value_set_name) Zek_Free(__FILE__, __LINE__, "EC1 text", td->value_set_name);
    td->value_set_name = comment;
    if (td != ts)
      for (int k = 0; k < Value_Count(td); k++) td->values[k] = ts->values[k];
    td->loaded = 1;
  }
  for (int i = 0; i < NAD_EC1_TABLES; i++) dst->list[i] = src->list[i];
  dst->count1 = src->count1;
  dst->count2 = src->count2;
  return 1;
}
