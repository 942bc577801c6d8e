// Links to the member picker Partlix and the plan tool Planvo.
#pragma once

enum {
  ZEK_BAUTEIL_TEXT_LENGTH = 39,  // characters of the short texts
  ZEK_BAUTEIL_PATH_LENGTH = 259, // characters of the paths
  ZEK_BAUTEIL_KIND_FORCES = 3    // kind asked for by the force-set import
};

// The member picker's result; the export file is file_base + ".EX2".
struct Zek_Bauteil_Record {
  int first_number;
  int second_number;
  int packed; // non-zero: the export lies in an archive
  char member_name[ZEK_BAUTEIL_TEXT_LENGTH + 1];
  char second_text[ZEK_BAUTEIL_TEXT_LENGTH + 1];
  char last_action[ZEK_BAUTEIL_TEXT_LENGTH + 1];
  char file_base[ZEK_BAUTEIL_PATH_LENGTH + 1];
  char fifth_text[ZEK_BAUTEIL_TEXT_LENGTH + 1];
  char sixth_text[ZEK_BAUTEIL_TEXT_LENGTH + 1];
  char archive_path[ZEK_BAUTEIL_PATH_LENGTH + 1];
};

// Runs the member picker for that kind and reads its result file
// TEMP/Partlix.tmp. Returns the process-wide record, overwritten by every
// pick, or null when nothing was picked or the tool could not run.
Zek_Bauteil_Record *Select_Zek_Bauteil(int kind);

// Reads a member picker result file into the record; 1 when read, 0 when
// the file is missing. The file itself is left in place.
int Read_Zek_Bauteil_File(const char *path, Zek_Bauteil_Record *record);

// Runs the plan tool on the plot file (second argument may be null).
// 1 when the tool ran and its window has closed, 0 when it was not started.
int Run_Planvo(const char *plot_file, const char *second);
int Start_Planvo_Plan_Editing(const char *plot_file);
