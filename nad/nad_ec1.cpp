// EN 1991 wind and snow tables: table shapes from <DATA>\NAD\WUSL-Tabs.def,
// values per set from <DATA>\NAD\WUSL-Tabs.val or <DRAM>\WUSL-NADs.def.
#include "nad/nad_ec1.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekalloc.h"

enum { DEF_LINE_SIZE = 200, VAL_LINE_SIZE = 300, VARIANT_ONLY_TABLE = 9, BASE_ONLY_TABLE = 8 };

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
  return Zek_Fopen(path, "r");
}

// Reads the rest of a table definition behind its "#TAB<n>" line into the
// fresh table; 0 when the file ends early.
static int Read_Table_Definition(FILE *file, NAD_EC1_Table *table) {
  char line[DEF_LINE_SIZE];
  if (!fgets(line, sizeof line, file)) return 0;
  Cut_Line_End(line);
  table->title = Copy_Text(line);
  if (!fgets(line, sizeof line, file)) return 0;
  Cut_Line_End(line);
  table->subtitle = Copy_Text(line);
  int *g1 = table->layout1, *g2 = table->layout2;
  if (fscanf(file, "%d%d%d%d", &g1[0], &g1[1], &g1[2], &g1[3]) != 4) return 0;
  if (fscanf(file, "%d%d%d%d", &g2[0], &g2[1], &g2[2], &g2[3]) != 4) return 0;
  char name[DEF_LINE_SIZE];
  if (fscanf(file, "%d%d%199s", &table->columns, &table->rows, name) != 3) return 0;
  table->name = Copy_Text(name);
  g2[0] -= g1[0];
  g2[1] -= g1[1];
  // A negative size is taken as an empty table.
  if (table->columns < 0) table->columns = 0;
  if (table->rows < 0) table->rows = 0;
  size_t count = static_cast<size_t>(table->columns) * static_cast<size_t>(table->rows);
  table->values = static_cast<double *>(
      Zek_Calloc(__FILE__, __LINE__, "EC1 values", count ? count : 1, sizeof(double)));
  if (!table->values) Abort_Out_Of_Memory();
  return 1;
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
    if (!Read_Table_Definition(file, table)) break;
    count++;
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
    int count = table->columns * table->rows;
    for (int i = 0; i < count; i++)
      if (fscanf(file, "%lf", &table->values[i]) != 1) break;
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

void Load_NAD_EC1_Values(int number, const char *name, NAD_EC1_Tables *tables) {
  if (!tables || !name) return;
  FILE *file = number != 0 ? Open_Env_File("DRAM", "WUSL-NADs.def")
                           : Open_Env_File("DATA", "NAD\\WUSL-Tabs.val");
  if (!file) return;
  Read_Values_File(file, name, tables);
  fclose(file);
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
