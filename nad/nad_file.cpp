// National-annex set files and the one-time conversion of the legacy list.
#include "nad/nad_file.h"

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

enum { NAD_PATH_SIZE = 4096, LEGACY_LINE_SIZE = 301, GUILLEMET_BUFFER = 100 };

// Stores text cut to the 27 characters of the header's name field.
static void Set_Header_Name(NAD_Header *header, const char *text) {
  strncpy(header->name, text, NAD_NAME_SIZE - 1);
  header->name[NAD_NAME_SIZE - 1] = '\0';
}

int Load_NAD_File(int number, const char *file_name, NAD_Set *set) {
  if (!set) return 0;
  char path[NAD_PATH_SIZE];
  int n;
  if (number != 0) {
    const char *dram = ZekGetEnv("DRAM");
    if (!dram) return 0;
    n = snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, number);
  } else {
    const char *data = ZekGetEnv("DATA");
    if (!data || !file_name) return 0;
    n = snprintf(path, sizeof path, "%s\\NAD\\%s.NAD", data, file_name);
  }
  if (n < 0 || n >= static_cast<int>(sizeof path)) return 0;
  FILE *file = Open_Zek_Input_File(path, "r");
  if (!file) return 0;
  if (!Read_NAD_File(file, set)) {
    fclose(file);
    return 0;
  }
  set->header.local = number > 0 ? 1 : 0;
  Load_NAD_EC1_Values(number, set->header.name, &set->ec1);
  Apply_NAD_EC1_Variant(&set->ec1, set->header.variant);
  // The EN 1990 record keeps its own first word.
  int variant = set->header.variant;
  Set_NAD_EC2_Variant(&set->ec2, variant);
  Set_NAD_EC3_Variant(&set->ec3, variant);
  Set_NAD_EC5_Variant(&set->ec5, variant);
  Set_NAD_EC6_Variant(&set->ec6, variant);
  Set_NAD_EC9_Variant(&set->ec9, variant);
  fclose(file);
  return 1;
}

int Read_NAD_File(FILE *file, NAD_Set *set) {
  if (!file || !set) return 0;
  int file_version = 0;
  if (fscanf(file, "NAD/Version %d", &file_version) != 1) return 0;
  char name[GUILLEMET_BUFFER];
  if (fscanf(file, "%d", &set->header.code) != 1) {
    // Header damaged: the blocks are still searched below.
  }
  Read_Guillemet_Text(file, name);
  Set_Header_Name(&set->header, name);
  if (fscanf(file, "%d", &set->header.variant) != 1) {
    // As above.
  }
  // Every block is searched from the start, so their order does not matter
  // and a damaged block does not hide the following ones.
  if (Find_Key_Line("#EC0", file, nullptr)) Read_NAD_EC0_Record(file, &set->ec0, 1);
  if (Find_Key_Line("#EC2", file, nullptr)) Read_NAD_EC2_Record(file, &set->ec2);
  if (Find_Key_Line("#EC3", file, nullptr)) Read_NAD_EC3_Record(file, &set->ec3, 1);
  if (Find_Key_Line("#EC5", file, nullptr)) Read_NAD_EC5_Record(file, &set->ec5, 1);
  if (Find_Key_Line("#EC6", file, nullptr)) Read_NAD_EC6_Record(file, &set->ec6);
  if (Find_Key_Line("#EC9", file, nullptr)) Read_NAD_EC9_Record(file, &set->ec9);
  return 1;
}

void Write_NAD_File(FILE *stream, const NAD_Set *set) {
  if (!stream || !set) return;
  fprintf(stream, "NAD/Version 1\n\n");
  fprintf(stream, " %d «%s» %d\n", set->header.code, set->header.name, set->header.variant);
  fprintf(stream, "\n\n#EC0\n");
  Write_NAD_EC0_Record(stream, &set->ec0);
  fprintf(stream, "\n\n#EC2\n");
  Write_NAD_EC2_Record(stream, &set->ec2);
  fprintf(stream, "\n\n#EC3\n");
  Write_NAD_EC3_Record(stream, &set->ec3);
  fprintf(stream, "\n\n#EC5\n");
  Write_NAD_EC5_Record(stream, &set->ec5);
  fprintf(stream, "\n\n#EC6\n");
  Write_NAD_EC6_Record(stream, &set->ec6);
  fprintf(stream, "\n\n#EC9\n");
  Write_NAD_EC9_Record(stream, &set->ec9);
}

static int Write_Set_Contents(FILE *stream, void *set) {
  Write_NAD_File(stream, static_cast<const NAD_Set *>(set));
  return 0;
}

int Save_NAD_File(const char *path, const NAD_Set *set) {
  char mapped[NAD_PATH_SIZE];
  if (!set || !Map_Zek_Path(path, mapped, sizeof mapped)) return 1;
  return Save_Data_File(mapped, Write_Set_Contents, const_cast<NAD_Set *>(set));
}

// Standard values of every record that a set file carries; the EN 1991
// tables are not part of it and stay empty.
static void Init_Working_Set(NAD_Set *set) {
  memset(set, 0, sizeof *set);
  set->header.code = NAD_CODE_STANDARD;
  Set_Header_Name(&set->header, "EC-Standard");
  Init_NAD_EC0_Standard(&set->ec0);
  Init_NAD_EC2_Standard(&set->ec2);
  Init_NAD_EC3_Standard(&set->ec3);
  Init_NAD_EC5_Standard(&set->ec5);
  Init_NAD_EC6_Standard(&set->ec6);
  Init_NAD_EC9_Standard(&set->ec9);
}

static int Directory_Exists(const char *mapped) {
  return access(mapped, F_OK) == 0;
}

// Reads one "#NAD" entry of the legacy list (the file stands behind "#NAD")
// and writes it as <DRAM>\NADS\<number>.NAD.
static void Convert_Legacy_Entry(FILE *list, NAD_Set *set, int number) {
  Init_Working_Set(set);
  int code = 0;
  char name[GUILLEMET_BUFFER];
  if (fscanf(list, " %d", &code) != 1) code = 0;
  Read_Guillemet_Text(list, name);
  Read_NAD_EC2_Record(list, &set->ec2);
  Read_NAD_EC3_Record(list, &set->ec3, 0);
  Read_NAD_EC5_Record(list, &set->ec5, 0);
  Read_NAD_EC0_Record(list, &set->ec0, 0);
  set->header.code = code;
  set->header.local = 0;
  set->header.variant = 0;
  Set_Header_Name(&set->header, name);

  const char *dram = ZekGetEnv("DRAM");
  if (!dram) return;
  char path[NAD_PATH_SIZE];
  int n = snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, number);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return;
  // A set that cannot be written completely is not made at all.
  Save_NAD_File(path, set);
}

static void Convert_Legacy_List(const char *dram) {
  char path[NAD_PATH_SIZE];
  int n = snprintf(path, sizeof path, "%s\\NADs-EC2.DEF", dram);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return;
  FILE *list = Open_Zek_Input_File(path, "r");
  if (!list) return;
  NAD_Set *set =
      static_cast<NAD_Set *>(Zek_Calloc(__FILE__, __LINE__, "NAD_Set", 1, sizeof(NAD_Set)));
  if (!set) {
    fclose(list);
    return;
  }
  char line[LEGACY_LINE_SIZE];
  int number = 1;
  for (;;) {
    long start = ftell(list);
    if (!Read_Bounded_Line(list, line, sizeof line)) break;
    if (strncmp(line, "#NAD", 4) != 0) continue;
    // Code and name follow "#NAD" on its line or on the next ones.
    if (start < 0 || fseek(list, start + 4, SEEK_SET) != 0) break;
    Convert_Legacy_Entry(list, set, number);
    // A skipped entry still uses up its number.
    number++;
  }
  Zek_Free(__FILE__, __LINE__, "NAD_Set", set);
  fclose(list);
}

int Safeguard_Proper_Version(void) {
  int error = 0;
  const char *dram = ZekGetEnv("DRAM");
  char path[NAD_PATH_SIZE];
  char mapped[NAD_PATH_SIZE];
  if (!dram) {
    error = 1;
  } else {
    snprintf(path, sizeof path, "%s\\NADS", dram);
    if (!Map_Zek_Path(path, mapped, sizeof mapped)) {
      error = 2;
    } else if (Directory_Exists(mapped)) {
      return 0; // converted at its creation, never again
    } else if (mkdir(mapped, 0777) != 0) {
      error = 2;
    } else if (!Directory_Exists(mapped)) {
      error = 3;
    } else {
      Convert_Legacy_List(dram);
    }
  }
  if (error) printf("Safeguard_Proper_Version: ERROR %d\n", error);
  return error;
}
