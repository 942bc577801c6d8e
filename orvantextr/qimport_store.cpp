// The store of imported sections beside the position's files: every
// section's kind, length, name and raw text behind a numbered sync line.
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "orvantextr/qimport_list.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/basepath.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

enum { QIMPORT_STORE_NAME_MAX = BASE_PATH_MAX + 120 };

// Suffix behind the base path: n when n >= 0, then the extension.
static void Store_Suffix(char *suffix, int size, int32_t n) {
  if (n >= 0)
    snprintf(suffix, size, "%d%s", n, Get_QImport_Store_Extension());
  else
    snprintf(suffix, size, "%s", Get_QImport_Store_Extension());
}

const char *Make_QImport_Store_Name(char *buffer, int32_t n, int size) {
  char suffix[128];
  Store_Suffix(suffix, sizeof suffix, n);
  return Make_Base_Path_Name(buffer, suffix, size);
}

static int Write_Store(FILE *file) {
  fprintf(file, "ORVANT-Sektan-ConversionFile V.1\n");
  int32_t b = 1;
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next, b++) {
    fprintf(file, "\n@SYNC%d@\n", b);
    fprintf(file, "%d %d \xAE%-24.24s\xAF", s->kind, s->length, s->name);
    if (s->text != nullptr && s->length > 1) fwrite(s->text, 1, s->length - 1, file);
    fputc('\n', file);
  }
  return ferror(file) ? 1 : 0;
}

int32_t Save_QImport_Store(int32_t n) {
  char suffix[128];
  Store_Suffix(suffix, sizeof suffix, n);
  if (QImport_First == nullptr) {
    Remove_Base_Path_File(suffix);
    return 0;
  }
  // Written beside the store and renamed over it: a failed write keeps the
  // old store.
  FILE *file = Fopen_Base_Path_Name(suffix, "w");
  if (file != nullptr) {
    if (Write_Store(file) == 0) {
      if (Commit_Save_Stream(file) == 0) return 0;
    } else {
      Abandon_Save_Stream(file);
    }
  }
  Init_Message();
  Set_Message_Code_Page(1252);
  Fill_Message("Dateier\xF6"
               "ffnungsfehler:");
  Fill_Message("Die aus Sektan importierten");
  Fill_Message("Querschnitte k\xF6nnen nicht");
  Fill_Message("gesichert werden!");
  Draw_Message();
  return 1;
}

int32_t Load_QImport_Store(int32_t n) {
  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
  char path[QIMPORT_STORE_NAME_MAX], mapped[QIMPORT_STORE_NAME_MAX + 64];
  if (Make_QImport_Store_Name(path, n, sizeof path) == nullptr) return 0;
  if (Map_Zek_Path(path, mapped, sizeof mapped) == nullptr) return 0;
  FILE *file = Open_Regular_File_For_Reading(mapped);
  if (file == nullptr) return 0;
  struct stat info;
  long file_size = fstat(fileno(file), &info) == 0 ? (long)info.st_size : 0;
  int32_t loaded = 0;
  for (int32_t b = 1;; b++) {
    char tag[32];
    snprintf(tag, sizeof tag, "@SYNC%d@", b);
    int kind = 0, length = 0;
    if (!Find_Tag_Line(file, tag, 0)) break;
    if (fscanf(file, "%d %d", &kind, &length) != 2) break;
    // A stored length is never more than the file could hold.
    if (length < 1 || length > file_size + 1) break;
    char name[128];
    if (Read_Guillemet_Text(file, name) != 24) break;
    // The text and a sync line's worth beyond it: a text shorter than its
    // length says ends before the next block's sync line, which is left for
    // the next search.
    char next[32];
    int next_size = snprintf(next, sizeof next, "\n@SYNC%d@", b + 1);
    long start = ftell(file);
    size_t want = (size_t)length - 1 + next_size;
    char *text = static_cast<char *>(Zek_Malloc(__FILE__, __LINE__, "QImport_Text", want + 1));
    if (text == nullptr) break;
    QImport_Section *section = New_QImport_Section();
    if (section == nullptr) {
      Zek_Free(__FILE__, __LINE__, "QImport_Text", text);
      break;
    }
    size_t got = fread(text, 1, want, file);
    size_t used = got < (size_t)length - 1 ? got : (size_t)length - 1;
    char *found = static_cast<char *>(memmem(text, got, next, next_size));
    if (found != nullptr && (size_t)(found - text) < used) {
      used = found - text;
      if (used > 0 && text[used - 1] == '\n') used--;
    } else {
      found = nullptr;
    }
    fseek(file, start + (long)(found != nullptr ? found - text : used), SEEK_SET);
    memset(text + used, 0, want + 1 - used);
    section->kind = kind;
    section->length = length;
    // A zero byte in the field would cut the name short of its width.
    Take_QImport_Name(section->name, name, 24);
    section->text = text;
    loaded++;
  }
  fclose(file);
  return loaded;
}

int32_t Commit_QImport_Store(int32_t n) {
  char numbered[128], current[128];
  Store_Suffix(numbered, sizeof numbered, n);
  Store_Suffix(current, sizeof current, -1);
  if (!Base_Path_File_Exists(numbered)) return 1;
  // rename replaces the current store in one step.
  return Rename_Base_Path_File(numbered, current) ? 0 : 1;
}

int32_t Delete_Numbered_QImport_Stores(void) {
  // Only base path, one or more digits, the extension: the current store
  // and other files of the same base are left alone.
  char digits[64] = "";
  int32_t removed = 0;
  for (int i = 0; i < 10; i++) {
    strcat(digits, "[0-9]");
    char pattern[200];
    snprintf(pattern, sizeof pattern, "%s%s", digits, Get_QImport_Store_Extension());
    int count = Remove_Base_Path_Files(pattern);
    if (count > 0) removed += count;
  }
  return removed;
}
