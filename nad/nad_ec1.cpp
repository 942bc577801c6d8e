// EN 1991 wind and snow tables: table shapes from <DATA>\NAD\WUSL-Tabs.def,
// values per set from <DATA>\NAD\WUSL-Tabs.val or <DRAM>\WUSL-NADs.def.
#include "nad/nad_ec1.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekterminal.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"

enum { DEF_LINE_SIZE = 200, VAL_LINE_SIZE = 300, VARIANT_ONLY_TABLE = 9, BASE_ONLY_TABLE = 8 };

// Largest table a definition may ask for. The tables of an annex (wind and
// snow zones, terrain categories, heights) have a few rows and columns; the
// editor writes a row as one line of " %6.3f" values, and 42 of them fill
// the 299 characters of a line of the values file. 100 rows are ample.
enum { EC1_MAX_COLUMNS = 42, EC1_MAX_ROWS = 100 };

// What became of a table definition.
enum { DEF_READ = 1, DEF_ENDED = 0, DEF_REFUSED = -1 };

static void Free_Text(char **text) {
  if (*text) Zek_Free(__FILE__, __LINE__, "EC1 text", *text);
  *text = nullptr;
}

static void Free_Table(NAD_EC1_Table *table) {
  if (!table) return;
  Free_Text(&table->title);
  Free_Text(&table->subtitle);
  Free_Text(&table->value_set_name);
  Free_Text(&table->name);
  if (table->values) Zek_Free(__FILE__, __LINE__, "EC1 values", table->values);
  Zek_Free(__FILE__, __LINE__, "EC1 table", table);
}

void Free_NAD_EC1_Tables(NAD_EC1_Tables *tables) {
  if (!tables) return;
  for (int i = 0; i < NAD_EC1_TABLES; i++) {
    Free_Table(tables->tables[i]);
    tables->tables[i] = nullptr;
  }
}

// Drops the line end ("\n", and "\r" before it) of a line read by fgets.
static void Cut_Line_End(char *line) {
  size_t length = strlen(line);
  if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
  if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
}

static char *Copy_Text(const char *text) {
  char *copy = Zek_Strdup(__FILE__, __LINE__, "EC1 text", text);
  if (!copy) Abort_Out_Of_Memory();
  return copy;
}

static FILE *Open_Env_File(const char *variable, const char *name) {
  const char *folder = ZekGetEnv(variable);
  if (!folder) return nullptr;
  char path[4096];
  int n = snprintf(path, sizeof path, "%s\\%s", folder, name);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return nullptr;
  return Open_Zek_Input_File(path, "r");
}

// Relative position of the second layout group: the difference must be an
// int again, else the definition is refused.
static int Relative_Layout(int value, int base, int *relative) {
  long long difference = static_cast<long long>(value) - base;
  if (difference < INT_MIN || difference > INT_MAX) return 0;
  *relative = static_cast<int>(difference);
  return 1;
}

// Reads the rest of a table definition behind its "#TAB<n>" line into the
// fresh table: DEF_READ, DEF_ENDED when the file ends early, DEF_REFUSED
// (with its message) when its size or its layout is out of range.
static int Read_Table_Definition(FILE *file, int n, NAD_EC1_Table *table) {
  char line[DEF_LINE_SIZE];
  if (!fgets(line, sizeof line, file)) return DEF_ENDED;
  Cut_Line_End(line);
  table->title = Copy_Text(line);
  if (!fgets(line, sizeof line, file)) return DEF_ENDED;
  Cut_Line_End(line);
  table->subtitle = Copy_Text(line);
  int *g1 = table->layout1, *g2 = table->layout2;
  if (fscanf(file, "%d%d%d%d", &g1[0], &g1[1], &g1[2], &g1[3]) != 4) return DEF_ENDED;
  if (fscanf(file, "%d%d%d%d", &g2[0], &g2[1], &g2[2], &g2[3]) != 4) return DEF_ENDED;
  // Counts as long, so that a number beyond an int is seen as too large.
  long columns = 0, rows = 0;
  char name[DEF_LINE_SIZE];
  if (fscanf(file, "%ld%ld%199s", &columns, &rows, name) != 3) return DEF_ENDED;
  table->name = Copy_Text(name);
  if (!Relative_Layout(g2[0], g1[0], &g2[0]) || !Relative_Layout(g2[1], g1[1], &g2[1])) {
    Zek_Terminal_Fprintf(
        stdout,
        "Fehler in Read_WUSL_Table_Definitions: Tabelle %d, Layoutwert außerhalb des "
        "Zahlenbereichs\n",
        n);
    return DEF_REFUSED;
  }
  // A negative size is taken as an empty table.
  if (columns < 0) columns = 0;
  if (rows < 0) rows = 0;
  if (columns > EC1_MAX_COLUMNS) {
    Zek_Terminal_Fprintf(
        stdout, "Fehler in Read_WUSL_Table_Definitions: Tabelle %d hat mehr als %d Spalten\n", n,
        EC1_MAX_COLUMNS);
    return DEF_REFUSED;
  }
  if (rows > EC1_MAX_ROWS) {
    Zek_Terminal_Fprintf(
        stdout, "Fehler in Read_WUSL_Table_Definitions: Tabelle %d hat mehr als %d Zeilen\n", n,
        EC1_MAX_ROWS);
    return DEF_REFUSED;
  }
  table->columns = static_cast<int>(columns);
  table->rows = static_cast<int>(rows);
  size_t count = static_cast<size_t>(table->columns) * static_cast<size_t>(table->rows);
  table->values = static_cast<double *>(
      Zek_Calloc(__FILE__, __LINE__, "EC1 values", count ? count : 1, sizeof(double)));
  if (!table->values) Abort_Out_Of_Memory();
  return DEF_READ;
}

int Read_WUSL_Table_Definitions(NAD_EC1_Tables *tables) {
  if (!tables) return 0;
  FILE *file = Open_Env_File("DATA", "NAD\\WUSL-Tabs.def");
  if (!file) return 0;
  Free_NAD_EC1_Tables(tables);
  for (int i = 0; i < NAD_EC1_TABLES; i++) tables->list[i] = 0;

  int count = 0;
  char line[DEF_LINE_SIZE];
  while (fgets(line, sizeof line, file)) {
    int n = 0;
    if (strncmp(line, "#TAB", 4) != 0 || sscanf(line + 4, "%d", &n) != 1) continue;
    if (n < 1 || n > NAD_EC1_TABLES) continue;
    // A table defined twice: the later definition replaces the earlier one.
    Free_Table(tables->tables[n - 1]);
    NAD_EC1_Table *table = static_cast<NAD_EC1_Table *>(
        Zek_Calloc(__FILE__, __LINE__, "EC1 table", 1, sizeof(NAD_EC1_Table)));
    if (!table) Abort_Out_Of_Memory();
    tables->tables[n - 1] = table;
    int read = Read_Table_Definition(file, n, table);
    if (read == DEF_READ) {
      count++;
      continue;
    }
    // A table cut short has no values and is dropped; a refused table
    // refuses the whole file.
    Free_Table(table);
    tables->tables[n - 1] = nullptr;
    if (read == DEF_REFUSED) {
      Free_NAD_EC1_Tables(tables);
      count = 0;
    }
    break;
  }
  fclose(file);
  return count;
}

// Reads the lines of one set's block up to the next "#NAD" line (which is
// consumed) or the end of the file.
static void Read_Values_Block(FILE *file, NAD_EC1_Tables *tables) {
  char line[VAL_LINE_SIZE];
  while (fgets(line, sizeof line, file)) {
    if (strncmp(line, "#NAD", 4) == 0) return;
    if (strncmp(line, "~DATA", 5) == 0) {
      int first = 0, count1 = tables->count1, count2 = tables->count2;
      if (fscanf(file, "%d%d%d", &first, &count1, &count2) == 3) {
        tables->count1 = count1;
        tables->count2 = count2;
      }
      continue;
    }
    if (strncmp(line, "~TAB", 4) != 0) continue;
    int n = 0;
    if (sscanf(line + 4, "%d", &n) != 1) continue;
    if (n == 99) {
      int k = 0, second = 0;
      if (fscanf(file, "%d%d", &k, &second) < 1) continue;
      if (k > NAD_EC1_TABLES) k = NAD_EC1_TABLES;
      for (int i = 0; i < k; i++)
        if (fscanf(file, "%d", &tables->list[i]) != 1) break;
      continue;
    }
    if (n < 1 || n > NAD_EC1_TABLES || !tables->tables[n - 1]) continue;
    NAD_EC1_Table *table = tables->tables[n - 1];
    if (!fgets(line, sizeof line, file)) line[0] = '\0';
    Cut_Line_End(line);
    Free_Text(&table->value_set_name);
    table->value_set_name = Copy_Text(line);
    // A value that is not a finite number ends the values like one that
    // cannot be read.
    int count = table->values ? table->columns * table->rows : 0;
    for (int i = 0; i < count; i++)
      if (!Scan_Finite_Real(file, &table->values[i])) break;
    table->loaded = 1;
  }
}

static void Read_Values_File(FILE *file, const char *name, NAD_EC1_Tables *tables) {
  size_t length = strlen(name);
  char line[VAL_LINE_SIZE];
  while (fgets(line, sizeof line, file)) {
    if (strncmp(line, "#NAD", 4) != 0) continue;
    if (!fgets(line, sizeof line, file)) break;
    if (strncmp(line, name, length) != 0) continue;
    int selector = 0;
    if (fscanf(file, "%d", &selector) == 1) tables->selector = selector;
    Read_Values_Block(file, tables);
  }
}

int Load_NAD_EC1_Values(int number, const char *name, NAD_EC1_Tables *tables) {
  if (!tables || !name) return 0;
  FILE *file = number != 0 ? Open_Env_File("DRAM", "WUSL-NADs.def")
                           : Open_Env_File("DATA", "NAD\\WUSL-Tabs.val");
  if (!file) return 0;
  Read_Values_File(file, name, tables);
  fclose(file);
  return 1;
}

void Init_NAD_EC1_Standard(NAD_EC1_Tables *tables) {
  if (!tables) return;
  tables->count1 = 2;
  tables->count2 = 2;
  Load_NAD_EC1_Values(0, "EC-Standardparameter", tables);
}

static void Drop_Table_Values(NAD_EC1_Table *table) {
  if (!table) return;
  Free_Text(&table->value_set_name);
  table->loaded = 0;
}

void Apply_NAD_EC1_Variant(NAD_EC1_Tables *tables, int variant) {
  if (!tables) return;
  if (variant != 0) {
    tables->selector = 2;
    Drop_Table_Values(tables->tables[VARIANT_ONLY_TABLE - 1]);
  } else {
    tables->selector = 1;
    Drop_Table_Values(tables->tables[BASE_ONLY_TABLE - 1]);
  }
}
