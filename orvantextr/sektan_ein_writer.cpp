// Writer of the exchange file Sektan.EIN: one "#Q" block per imported
// section, in the terms the section-values reader takes.
#include <cstdio>
#include <cstring>
#include <string>

#include "orvantextr/qimport_list.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

// The next line of the text up to its line break, as a string of its own:
// the text behind the cursor runs on to the end, and a short line must not
// take its missing numbers from the next one. False at the end of the text.
static bool Next_Line(std::string *line) {
  const char *text = Next_QImport_Text_Line();
  if (text == nullptr) return false;
  const char *end = strchr(text, '\n');
  line->assign(text, end != nullptr ? static_cast<size_t>(end - text) : strlen(text));
  return true;
}

// Writes n rows of the part behind the tag through the row writer; a
// missing part or a row that cannot be read completely writes " -1" and
// ends the block (0), else 1.
typedef int (*Row_Writer)(FILE *file, const char *line);

static int Write_Rows(FILE *file, int32_t count, Row_Writer row) {
  std::string line;
  for (int32_t i = 0; i < count; i++) {
    if (!Next_Line(&line) || !row(file, line.c_str())) {
      fprintf(file, " -1\n");
      return 0;
    }
  }
  return 1;
}

static int Node_Row(FILE *file, const char *line) {
  int id;
  double y, z;
  if (sscanf(line, "%d%lf%lf", &id, &y, &z) != 3) return 0;
  fprintf(file, " %d %f %f /\n", id, y, z);
  return 1;
}

static int Line_Row(FILE *file, const char *line) {
  int id, start, end;
  double t;
  if (sscanf(line, "%d%d%d%lf", &id, &start, &end, &t) != 4) return 0;
  fprintf(file, " %d %d %d %f /\n", id, start, end, t);
  return 1;
}

static int Property_Row(FILE *file, const char *line) {
  int id, start, end, k;
  double d1, d2, d3, d6, d7, d8, d9, d4, d5;
  if (sscanf(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &start, &end, &d1, &d2,
             &d3, &k, &d6, &d7, &d8, &d9, &d4, &d5) != 13)
    return 0;
  const double rad = 0.017453292519943295;
  fprintf(file, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", k, id, start, end, d1, d2, d3, d6,
          d7, d8, d9, d4 * rad, d5 * rad);
  return 1;
}

static int Point_Row(FILE *file, const char *line) {
  int id;
  double y, z, rise;
  if (sscanf(line, "%d%lf%lf%lf", &id, &y, &z, &rise) != 4) return 0;
  fprintf(file, " %d %f %f %f /\n", id, y, z, rise);
  return 1;
}

static void Write_Value_Row(FILE *file, QImport_Section *s) {
  int flags = 0;
  double v[10] = {0};
  double out[8] = {0};
  if (Find_QImport_Section_Tag(s, "FEMVALUES", nullptr)) {
    std::string line;
    int c = 0;
    int r = Next_Line(&line) ? sscanf(line.c_str(), "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &c, &v[0],
                                      &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9])
                             : 0;
    if (r == 11 && c >= 10) {
      flags = 44;
      const int pick[8] = {0, 1, 4, 5, 6, 7, 8, 9};
      for (int i = 0; i < 8; i++) out[i] = v[pick[i]];
    } else if (r >= 3 && c >= 2) {
      flags = 12;
      out[0] = v[0];
      out[1] = v[1];
    } else if (r >= 2 && c >= 1) {
      flags = 4;
      out[0] = v[0];
    }
  }
  fprintf(file, " %d %f %f %f %f %f %f %f %f /\n", flags, out[0], out[1], out[2], out[3], out[4],
          out[5], out[6], out[7]);
}

static void Write_Block(FILE *file, QImport_Section *s, int32_t k, int extended) {
  char name[25];
  memcpy(name, s->name, sizeof name);
  name[24] = '\0';
  Clean_QImport_Name(name);
  fprintf(file, "\n#Q%06d\n", k);
  fprintf(file, " %d %d /\n", s->kind, extended);
  fprintf(file, " '%-24s' /\n", name);
  int32_t count = 0;
  if (s->kind == 1) {
    if (!Find_QImport_Section_Tag(s, "NODES", &count)) {
      fprintf(file, " -1\n");
      return;
    }
    fprintf(file, " %d /\n", count);
    if (!Write_Rows(file, count, Node_Row)) return;
    int32_t lines = 0;
    if (!Find_QImport_Section_Tag(s, "LINES", &lines)) {
      fprintf(file, " -1\n");
      return;
    }
    fprintf(file, " %d /\n", lines);
    if (!Write_Rows(file, lines, Line_Row)) return;
    if (!extended) return;
    if (Find_QImport_Section_Tag(s, "NEWLINES", nullptr)) {
      fprintf(file, " %d /\n", lines);
      if (!Write_Rows(file, lines, Property_Row)) return;
    } else {
      fprintf(file, " -1\n");
    }
    Write_Value_Row(file, s);
  } else if (s->kind == 2) {
    if (!Find_QImport_Section_Tag(s, "POLYS", &count)) {
      fprintf(file, " -1\n");
      return;
    }
    fprintf(file, " %d /\n", count);
    std::string line;
    for (int32_t p = 0; p <= count; p++) {
      int points = 0;
      if (!Next_Line(&line) || sscanf(line.c_str(), "%d", &points) != 1 || points < 0) {
        fprintf(file, " -1\n");
        return;
      }
      fprintf(file, " %d /\n", points);
      if (!Write_Rows(file, points, Point_Row)) return;
    }
  }
}

int32_t Write_Sektan_EIN_File(void) {
  // A save stream: written beside the file, renamed over it, no link
  // followed.
  FILE *file = Fopen_Base_Path_Name(Get_Sektan_EIN_Name(), "w");
  if (file == nullptr) {
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:");
    Fill_Message("");
    Fill_Message("Die Querschnittsdatei kann");
    Fill_Message("nicht erzeugt werden!");
    Draw_Message();
    return 1;
  }
  int extended = Is_Sektan_Fasrin_Available();
  int32_t k = 1;
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next, k++)
    Write_Block(file, s, k, extended);
  return Commit_Save_Stream(file) == 0 ? 0 : 1;
}
