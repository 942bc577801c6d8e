// Exchange with Sektan: XPRT.TMP handed over and taken back, and the writers
// of thin-walled sections into it.
#include "orvantextr/qimport_exchange.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "orvantextr/qimport_list.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/basepath.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

// Names of the exchange file and of this program as Sektan knows them.

// A byte "▀" of code page 850, the bar under the installation message.
static const char BAR_UPPER_HALF = '\xDF';

// Moves sections between this program and Sektan through one exchange file whose path derives from
// the base path. Run_Sektan_Exchange removes the old file, may write a section's text, starts
// Sektan and reads back the file it then finds. The export functions write a thin-walled section
// from callbacks, commit the file and read it back at once, so both routes end in
// Read_QImport_Exchange_File. Writers use a save stream that is either committed or abandoned. The
// name check accepts any non-empty name without control characters.
int32_t Is_QImport_Setting_Name_Safe(const char *name) {
  if (name == nullptr || name[0] == '\0') return 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; ++p)
    if (*p < 0x20 || *p == 0x7F) return 0;
  return 1;
}

// A base path "C:\job\bridge" gives "C:\job\brid" followed directly by the exchange name.
char *Get_QImport_Exchange_File_Name(char *buffer, size_t size) {
  if (buffer == nullptr || size == 0) return nullptr;
  buffer[0] = '\0';
  const char *base = Get_Base_Path();
  // The folder stays whole; of the file name only four characters count.
  const char *file = base;
  for (const char *p = base; *p; ++p)
    if (*p == '/' || *p == '\\' || *p == ':') file = p + 1;
  int folder = static_cast<int>(file - base);
  int n = snprintf(buffer, size, "%.*s%.4s%s", folder, base, file, Get_QImport_Exchange_Name());
  // snprintf returns the length it needed, so a result of size or more means the path was cut. A
  // cut path could name another file, hence the empty buffer and null.
  if (n < 0 || static_cast<size_t>(n) >= size) {
    buffer[0] = '\0';
    return nullptr;
  }
  return buffer;
}

// Use count, mark and list links stay untouched, so references to the section and its place in the
// list survive a new read.
static void Empty_QImport_Section(QImport_Section *section) {
  if (section->text != nullptr) Zek_Free(__FILE__, __LINE__, "QImport_Text", section->text);
  section->text = nullptr;
  section->kind = 0;
  section->length = 0;
  section->name[0] = '\0';
}

// The section is emptied before anything is opened, so every failure below leaves it empty with
// kind 0. The head is parsed only for kind and name; the text then takes in the whole file from
// its start.
void Read_QImport_Exchange_File(QImport_Section *section) {
  if (section == nullptr) return;
  Empty_QImport_Section(section);
  char path[BASE_PATH_MAX + 32];
  if (Get_QImport_Exchange_File_Name(path, sizeof path) == nullptr) return;
  FILE *file = Open_Regular_File_For_Reading(path);
  if (file == nullptr) return;
  int head[3] = {0, 0, 0};
  char name[100];
  // The name must come out at 24 characters, which is the width Write_Export_Head pads it to. Of
  // the three numbers only the first is kept, as the kind.
  if (!Find_Tag_Line(file, "OBJECT", 1) ||
      fscanf(file, "%d %d %d", &head[0], &head[1], &head[2]) != 3 ||
      Read_Guillemet_Text(file, name) != 24 || fseek(file, 0, SEEK_END) != 0) {
    fclose(file);
    return;
  }
  // The largest size accepted is 0x7FFFFFFE, whose length with the zero byte is just the int32_t
  // maximum.
  long size = ftell(file);
  // The text's length is an int with its zero byte.
  if (size < 0 || size >= 0x7FFFFFFF) {
    fclose(file);
    return;
  }
  char *text = static_cast<char *>(
      Zek_Malloc(__FILE__, __LINE__, "QImport_Text", static_cast<size_t>(size) + 1));
  if (text == nullptr) {
    fclose(file);
    return;
  }
  rewind(file);
  // Fewer bytes than the measured size may arrive, so the terminator and the length follow the
  // count actually read.
  size_t got = fread(text, 1, static_cast<size_t>(size), file);
  fclose(file);
  text[got] = '\0';
  section->kind = head[0];
  // A name from Sektan's file reaches the list and Sektan.EIN only cleaned,
  // and keeps its 24 characters.
  Take_Clean_QImport_Name(section->name, name, 24);
  // The section owns the buffer from here on; Empty_QImport_Section or Delete_QImport_Section
  // frees it.
  section->text = text;
  section->length = static_cast<int32_t>(got) + 1;
}

// The installation message when Sektan cannot be found.
static void Show_Sektan_Missing(void) {
  char bar[22];
  // The bar has 21 characters, the length of the heading above it.
  memset(bar, BAR_UPPER_HALF, 21);
  bar[21] = '\0';
  Init_Message();
  Fill_Message("INSTALLATIONSFEHLER ?");
  Fill_Message(bar);
  Fill_Message("Das Programm Sektan");
  Fill_Message("ist nicht verfügbar.");
  Draw_Message();
  Quit_Message();
}

// Hands the section's text to Sektan; 0 when it could not be written.
static int Write_Sektan_Input(const char *path, const QImport_Section *section) {
  FILE *file = Open_Save_Stream(path, "w");
  if (file == nullptr) return 0;
  // The length includes the terminating zero, which does not belong in the file: a length of 501
  // writes 500 bytes.
  size_t n = static_cast<size_t>(section->length - 1);
  if (fwrite(section->text, 1, n, file) != n) {
    Abandon_Save_Stream(file);
    return 0;
  }
  return Commit_Save_Stream(file) == 0;
}

// Null comes back when Sektan cannot be found, when the exchange path cannot be formed, or when no
// section was given and none results. When the input cannot be written, the given section returns
// unchanged.
QImport_Section *Run_Sektan_Exchange(int32_t kind_mask, QImport_Section *section) {
  const char *exec = ZekGetEnv("EXEC");
  char program[600];
  char mapped[600];
  // A missing EXEC becomes -1, so it ends in the same message as a path that is too long or a
  // program that cannot be run.
  int n = exec != nullptr ? snprintf(program, sizeof program, "%s\\Sektan\\Vexa.EXE", exec) : -1;
  if (n < 0 || n >= static_cast<int>(sizeof program) ||
      Map_Zek_Path(program, mapped, sizeof mapped) == nullptr || access(mapped, X_OK) != 0) {
    Show_Sektan_Missing();
    return nullptr;
  }
  char exchange[BASE_PATH_MAX + 32];
  if (Get_QImport_Exchange_File_Name(exchange, sizeof exchange) == nullptr) return nullptr;
  char mask[16];
  snprintf(mask, sizeof mask, "%d", kind_mask);
  // A file left from an earlier run has to go first, or the existence test after the run would
  // take it for a new result.
  remove(exchange);
  // The kind is tested as a bit: mask 3 passes kinds 1 and 2, while mask 1 with a section of kind
  // 2 starts Sektan without input.
  if (section != nullptr && (section->kind & kind_mask) != 0 && section->text != nullptr &&
      section->length > 0 && !Write_Sektan_Input(exchange, section))
    return section;
  // Each argument goes to Sektan as it is, never through a shell; the
  // program file is named the way this system writes paths.
  const char *with_sections = Is_QImport_Enabled() && Is_Sektan_Available() ? "1" : "0";
  // By convention the first entry is the program itself, and the null pointer ends the list.
  const char *argv[] = {mapped, mask, exchange, Get_QImport_Caller_Name(), with_sections, nullptr};
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    Sektan");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  ZekSpawnv(0, mapped, argv);
  Quit_Message();
  // An input file that Sektan leaves in place also passes this test and is simply read back.
  if (access(exchange, F_OK) != 0) return section;
  // A given section is refilled in place, so pointers to it stay valid; a new one is appended only
  // when none was given.
  QImport_Section *result = section != nullptr ? section : New_QImport_Section();
  Read_QImport_Exchange_File(result);
  return result;
}

// The name written into the head: the source's, else the current object's.
static const char *Export_Name(const char *name) {
  // Only null falls through to the object's name; an empty name is used as it is.
  if (name != nullptr) return name;
  const char *basic = CurOb_Basicname();
  return basic != nullptr ? basic : "QImport";
}

// Parts 1 to 3 of the exchange file.
static int Write_Export_Head(FILE *file, const char *name, int id) {
  // Id 7 writes the numbers 6 and 7, id 0 writes 1000 and 1001. The leading 1 is what the reader
  // later takes as the kind, thin-walled.
  int first = id < 1 ? 1000 : id - 1;
  int second = id < 1 ? 1001 : id;
  return fprintf(file, "\nOBJECT\n%d %d %d\n", 1, first, second) > 0 &&
         fprintf(file, "%c%-24.24s%c\n", GUILLEMET_OPEN, Export_Name(name), GUILLEMET_CLOSE) > 0;
}

// Commits the written file and takes it as a new section.
static QImport_Section *Take_Export(FILE *file, int ok) {
  // The stream is finished on either path, so callers must not use the file afterwards. If reading
  // back fails, the new section is still returned and stays in the list, but empty.
  if (!ok) {
    Abandon_Save_Stream(file);
    return nullptr;
  }
  if (Commit_Save_Stream(file) != 0) return nullptr;
  QImport_Section *section = New_QImport_Section();
  Read_QImport_Exchange_File(section);
  return section;
}

static FILE *Open_Export_File(void) {
  char path[BASE_PATH_MAX + 32];
  if (Get_QImport_Exchange_File_Name(path, sizeof path) == nullptr) return nullptr;
  return Open_Save_Stream(path, "w");
}

QImport_Section *Export_QImport_Line_Section(const QImport_Simple_Source *source) {
  if (source == nullptr || source->node_count <= 0 || source->line_count <= 0 ||
      source->node == nullptr || source->line == nullptr)
    return nullptr;
  FILE *file = Open_Export_File();
  if (file == nullptr) return nullptr;
  int ok = Write_Export_Head(file, source->name, source->id) &&
           fprintf(file, "\nNODES %d\n", source->node_count) > 0;
  // The callback gets an index from 0 and supplies the id that is written. The first failed
  // callback or write clears ok, which skips all later output and makes Take_Export abandon the
  // file.
  for (int i = 0; ok && i < source->node_count; ++i) {
    int id = 0;
    double y = 0.0, z = 0.0;
    ok = source->node(i, &id, &y, &z, source->data) &&
         fprintf(file, "%d %.6lg %.6lg\n", id, y, z) > 0;
  }
  ok = ok && fprintf(file, "\nLINES %d\n", source->line_count) > 0;
  for (int i = 0; ok && i < source->line_count; ++i) {
    int id = 0, start = 0, end = 0;
    double t = 0.0;
    ok = source->line(i, &id, &start, &end, &t, source->data) &&
         fprintf(file, "%d %d %d %.6lg\n", id, start, end, t) > 0;
  }
  return Take_Export(file, ok);
}

// Writes the same NODES and LINES parts as Export_QImport_Line_Section, then a NEWLINES part with
// the full line data and, if supplied, a row of values.
QImport_Section *Export_QImport_Section(const QImport_Export_Source *source) {
  if (source == nullptr || source->node_count <= 0 || source->line_count <= 0 ||
      source->node == nullptr || source->line == nullptr)
    return nullptr;
  FILE *file = Open_Export_File();
  if (file == nullptr) return nullptr;
  int ok = Write_Export_Head(file, source->name, source->id) &&
           fprintf(file, "\nNODES %d\n", source->node_count) > 0;
  for (int i = 0; ok && i < source->node_count; ++i) {
    QImport_Export_Node node = {};
    ok = source->node(i, &node, source->data) &&
         fprintf(file, "%d %.6lg %.6lg\n", node.id, node.y, node.z) > 0;
  }
  ok = ok && fprintf(file, "\nLINES %d\n", source->line_count) > 0;
  // The line callback runs here and again for NEWLINES, so it must give the same answer for an
  // index both times. LINES has room for one number per line, the mean of d[0] and d[1]: 1.0 and
  // 2.0 give 1.5.
  for (int i = 0; ok && i < source->line_count; ++i) {
    QImport_Export_Line line = {};
    ok = source->line(i, &line, source->data) &&
         fprintf(file, "%d %d %d %.6lg\n", line.id, line.start, line.end,
                 (line.d[0] + line.d[1]) / 2.0) > 0;
  }
  ok = ok && fprintf(file, "\nNEWLINES\n") > 0;
  for (int i = 0; ok && i < source->line_count; ++i) {
    QImport_Export_Line line = {};
    // The pointer is set before the callback fills the line, which works because it refers to the
    // same object and is read only after the callback succeeded.
    const double *d = line.d;
    ok =
        source->line(i, &line, source->data) &&
        fprintf(file, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                line.id, line.start, line.end, d[0], d[1], d[2], line.k, d[5], d[6], d[7], d[8],
                d[3], d[4]) > 0;
  }
  // The -1 stands where the next line id would be and so ends the list.
  ok = ok && fprintf(file, " -1\n") > 0;
  if (ok && source->values != nullptr) {
    QImport_Export_Values values = {};
    ok = source->values(&values, source->data);
    int count = values.count < 0 ? 0 : values.count;
    if (count > QIMPORT_EXPORT_VALUES_MAX) count = QIMPORT_EXPORT_VALUES_MAX;
    ok = ok && fprintf(file, "%d", values.count) > 0;
    for (int i = 0; ok && i < count; ++i) ok = fprintf(file, " %.6lg", values.value[i]) > 0;
    ok = ok && fprintf(file, "\n") > 0;
  }
  return Take_Export(file, ok);
}

// Expects data to point to a QImport_Export_Data. A 0 for a bad index or null pointer stops the
// export.
int Get_QImport_Export_Node(int index, QImport_Export_Node *out, void *data) {
  const QImport_Export_Data *d = static_cast<const QImport_Export_Data *>(data);
  if (d == nullptr || out == nullptr || index < 0 || index >= d->node_count) return 0;
  *out = d->nodes[index];
  return 1;
}

int Get_QImport_Export_Line(int index, QImport_Export_Line *out, void *data) {
  const QImport_Export_Data *d = static_cast<const QImport_Export_Data *>(data);
  if (d == nullptr || out == nullptr || index < 0 || index >= d->line_count) return 0;
  *out = d->lines[index];
  return 1;
}

int Get_QImport_Export_Values(QImport_Export_Values *out, void *data) {
  const QImport_Export_Data *d = static_cast<const QImport_Export_Data *>(data);
  if (out == nullptr) return 0;
  memset(out, 0, sizeof *out);
  // No values is a success with count 0, not an error.
  if (d == nullptr || d->values == nullptr) return 1;
  int count = d->values->count;
  if (count > QIMPORT_EXPORT_VALUES_MAX) count = QIMPORT_EXPORT_VALUES_MAX;
  out->count = count;
  for (int i = 0; i < count; ++i) out->value[i] = d->values->value[i];
  return 1;
}

// Adapts plain arrays to the callback interface. The counts are not checked here, because
// Export_QImport_Section refuses those that are not positive.
QImport_Section *Export_QImport_Section_Data(const QImport_Export_Data *data) {
  if (data == nullptr || data->nodes == nullptr || data->lines == nullptr) return nullptr;
  QImport_Export_Source source = {};
  source.name = data->name;
  source.id = data->id;
  source.node_count = data->node_count;
  source.line_count = data->line_count;
  source.node = Get_QImport_Export_Node;
  source.line = Get_QImport_Export_Line;
  // Without values the callback stays null, so the file ends after the -1 line.
  if (data->values != nullptr && data->values->count > 0) source.values = Get_QImport_Export_Values;
  // The cast only satisfies the callbacks' void pointer; the three callbacks set here turn it back
  // to const and just read.
  source.data = const_cast<QImport_Export_Data *>(data);
  return Export_QImport_Section(&source);
}
