// Links to the member picker Partlix and the plan tool Planvo: both run
// watched by their window title; the picker leaves its choice in
// TEMP/Partlix.tmp.
#include "widgets/zekpicker.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "widgets/zektoolrun.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

namespace {

const char PARTLIX_TITLE[] = "Zek - Bauteilauswahl";
const int PARTLIX_TITLE_CHARS = 20;
const char *const PARTLIX_REFUSAL[3] = {"Das Zek-Werkzeug zur Auswahl von Bauteilen",
                                        "ist bereits aktiv. Bitte schließen Sie",
                                        "das Fenster und versuchen es erneut."};
const char PARTLIX_WAIT_TEXT[] = "Bitte wählen Sie ein Bauteil aus";

const char PLANVO_TITLE[] = "Zek - Planbearbeitung";
const int PLANVO_TITLE_CHARS = 21;
const char *const PLANVO_REFUSAL[3] = {"Das Zek-Werkzeug zur Planbearbeitung",
                                       "ist bereits aktiv. Bitte schließen Sie",
                                       "das Fenster und versuchen es erneut."};
const char PLANVO_WAIT_TEXT[] = "Warte auf Ende des Planerstellungsmoduls";
const int PLANVO_WAIT_TEXT_DX = 130;

// The picker's last result, kept for the process.
Zek_Bauteil_Record Picked_Member;

bool Is_Set(const char *value) {
  return value && *value;
}

// The mapped path of name inside the environment folder of variable, or
// false when the variable is unset or the path does not fit.
bool Environment_File(const char *variable, const char *name, char *out, size_t size) {
  const char *folder = ZekGetEnv(variable);
  if (!Is_Set(folder)) return false;
  const std::string path = std::string(folder) + "\\" + name;
  return Map_Zek_Path(path.c_str(), out, size) != nullptr;
}

// Removes a result file; a symbolic link in its place is removed, never
// followed.
void Remove_Result_File(const char *path) {
  if (unlink(path) != 0 && errno != ENOENT) std::perror(path);
}

// Reads «text» after blanks, tabs and line ends, keeping its first length
// characters; the rest up to » is skipped so that the next field starts
// right. A text without its opening « stays empty (the character stays).
void Read_Framed_Field(FILE *file, char *field, int length) {
  field[0] = '\0';
  int c;
  do {
    c = std::fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != static_cast<unsigned char>(GUILLEMET_OPEN)) {
    if (c != EOF) std::ungetc(c, file);
    return;
  }
  const int closing = static_cast<unsigned char>(GUILLEMET_CLOSE);
  int n = 0;
  while ((c = std::fgetc(file)) != EOF && c != closing)
    if (n < length) field[n++] = static_cast<char>(c);
  field[n] = '\0';
}

} // namespace

int Read_Zek_Bauteil_File(const char *path, Zek_Bauteil_Record *record) {
  if (!path || !record) return 0;
  record->packed = 0;
  record->archive_path[0] = '\0';
  FILE *file = Open_Regular_File_For_Reading(path);
  if (!file) return 0;
  if (std::fscanf(file, "%d%d", &record->first_number, &record->second_number) != 2) {
    record->first_number = 0;
    record->second_number = 0;
  }
  char *const texts[6] = {record->member_name, record->second_text, record->last_action,
                          record->file_base,   record->fifth_text,  record->sixth_text};
  const int lengths[6] = {ZEK_BAUTEIL_TEXT_LENGTH, ZEK_BAUTEIL_TEXT_LENGTH,
                          ZEK_BAUTEIL_TEXT_LENGTH, ZEK_BAUTEIL_PATH_LENGTH,
                          ZEK_BAUTEIL_TEXT_LENGTH, ZEK_BAUTEIL_TEXT_LENGTH};
  for (int i = 0; i < 6; ++i) Read_Framed_Field(file, texts[i], lengths[i]);
  int packed = 0;
  // The archive path is there only for a packed export.
  if (std::fscanf(file, "%d", &packed) == 1 && packed != 0) {
    record->packed = packed;
    Read_Framed_Field(file, record->archive_path, ZEK_BAUTEIL_PATH_LENGTH);
  }
  std::fclose(file);
  return 1;
}

Zek_Bauteil_Record *Select_Zek_Bauteil(int kind) {
  char result_path[PATH_MAX];
  char program[PATH_MAX];
  if (!Environment_File("TEMP", "Partlix.tmp", result_path, sizeof result_path)) return nullptr;
  if (!Environment_File("EXEC", "Partlix.exe", program, sizeof program)) return nullptr;
  // A result left by an earlier run is never taken for this one.
  Remove_Result_File(result_path);
  char kind_text[16];
  std::snprintf(kind_text, sizeof kind_text, "%d", kind);
  const char *const argv[] = {program, kind_text, nullptr};
  if (!Run_Zek_Tool(PARTLIX_TITLE, PARTLIX_TITLE_CHARS, PARTLIX_REFUSAL, program, argv,
                    PARTLIX_WAIT_TEXT, ZEK_TOOL_WAIT_TEXT_DX))
    return nullptr;
  const int read = Read_Zek_Bauteil_File(result_path, &Picked_Member);
  Remove_Result_File(result_path);
  return read ? &Picked_Member : nullptr;
}

int Run_Planvo(const char *plot_file, const char *second) {
  if (!plot_file) return 0;
  char program[PATH_MAX];
  if (!Environment_File("EXEC", "Planvo.exe", program, sizeof program)) return 0;
  // The plot file and the second argument reach the tool as arguments only.
  const char *const argv[] = {program, plot_file, second, nullptr};
  return Run_Zek_Tool(PLANVO_TITLE, PLANVO_TITLE_CHARS, PLANVO_REFUSAL, program, argv,
                      PLANVO_WAIT_TEXT, PLANVO_WAIT_TEXT_DX);
}

int Start_Planvo_Plan_Editing(const char *plot_file) {
  return Run_Planvo(plot_file, nullptr);
}
