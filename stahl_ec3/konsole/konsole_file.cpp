// Reader and writer of the bracket data file. Every number has a leading
// blank; line ends are only for reading by eye.
#include "stahl_ec3/konsole/konsole_file.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <initializer_list>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/data_file_fields.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/last_konsole.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"

namespace {

// ---- Reading -----------------------------------------------------------

using data_file_fields::Int;
using data_file_fields::Ints;
using data_file_fields::Reals;

// One side group; geometry decides which items the file holds.
bool Read_Side(FILE *file, Bracket_Side *s, int geometry) {
  int32_t rows = 0;
  // || evaluates from left to right, so the order of the operands is the order of the numbers in
  // the file. The file carries no names: moving or inserting an item here shifts all later values,
  // and Write_Side must change in step.
  if (!Int(file, &s->Connection_Kind) || !Reals(file, {&s->h_p_o, &s->h_p_u, &s->e_2, &s->e_o}) ||
      !Ints(file, {&s->Filler, &rows}))
    return false;
  // The row distances fill a list of 20: more rows are damage, and the
  // record keeps its rows.
  if (rows < 0 || rows > BRACKET_MAX_ROWS) return false;
  s->Row_Count = rows;
  // n rows have n - 1 distances between them: 3 rows read p[0] and p[1], while 0 or 1 row reads
  // none and the profile follows at once.
  for (int i = 0; i < rows - 1; i++)
    if (!Reals(file, {&s->p[i]})) return false;
  if (!data_file_fields::Profile(file, &s->Profile) ||
      !data_file_fields::Plate(file, &s->Stiffener) || !Int(file, &s->Stiffeners) ||
      !Reals(file, {&s->alpha_b, &s->alpha_v, &s->L_v}) ||
      !Reals(file, {&s->t_w_v, &s->b_f_v, &s->t_f_v, &s->a_v}) ||
      !Reals(file, {&s->a_st_f, &s->a_st_w, &s->c_st}) || !Int(file, &s->Haunch_Rolled) ||
      !Reals(file, {&s->r_v}))
    return false;
  // Geometry versions below 3 hold no haunch profile. Reading one from such a file would consume
  // the numbers of the end plate, which come next.
  if (geometry >= 3) {
    if (!Int(file, &s->Haunch_From_Profile) || !data_file_fields::Profile(file, &s->Haunch_Profile))
      return false;
  } else {
    Init_Profile_Half_IPE200(&s->Haunch_Profile);
  }
  // An inclined bracket without haunch takes the bracket's angle.
  if (fabs(s->alpha_b) > 0.1 && fabs(s->alpha_v) < 0.1 && s->L_v < 0.1) s->alpha_v = s->alpha_b;
  if (!data_file_fields::Plate(file, &s->End_Plate) ||
      !data_file_fields::Plate(file, &s->Filler_Plate) ||
      !data_file_fields::Plate(file, &s->Rib_Plate) || Read_Bolt_Record(file, &s->Bolts) != 0)
    return false;
  // No weld count is stored; the length of the Welds array fixes how many records are read, so
  // changing that length changes the file format.
  for (Weld_Record &weld : s->Welds)
    if (Read_Weld_Record(file, &weld) != 0) return false;
  if (!data_file_fields::Profile(file, &s->Load_Beam_Profile) || !Int(file, &s->Shear_Plane) ||
      !Int(file, &s->Slip_Class) || !Reals(file, {&s->Preload, &s->Contact_Share}) ||
      !Int(file, &s->Rib) || !Reals(file, {&s->a_R}) || !Int(file, &s->Load_Beam) ||
      !Reals(file, {&s->s_s, &s->Delta_a}) || !Reals(file, {&s->lambda_sigma, &s->lambda_tau}))
    return false;
  // These items close the side group from geometry version 1 on. For version 0 the test
  // short-circuits and the next number belongs to the other side or the loads.
  if (geometry >= 1 && (!Reals(file, {&s->Delta_h}) || !Int(file, &s->Load_Ribs))) return false;
  return true;
}

// Asks one question of the upgrade; 1 when the answer is yes.
int Ask_Upgrade(const char *second, const char *third) {
  // The first and last lines of the message are fixed, so second and third have to continue the
  // sentence between them.
  Init_Message();
  Fill_Message("Anschlussnachweis im GZT:");
  Fill_Message(second);
  Fill_Message(third);
  Fill_Message("gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?");
  return Answer_is_Yes(0);
}

// Everything up to the end; BRACKET_READ_* of the items read.
int Read_Items(FILE *file, Bracket_Record *record) {
  int32_t version = 0;
  if (!Int(file, &version)) return BRACKET_READ_FAILED;
  // A negative version number ends the reading: the defaults are set and no further number is
  // read. The caller keeps this record, because only BRACKET_READ_FAILED makes it initialise
  // again.
  if (version < 0) {
    Set_New_Bracket_Defaults(record);
    return BRACKET_READ_DEFAULTS;
  }
  if (!Check_Data_Version(version, BRACKET_RECORD_VERSION, Import_Mode)) return BRACKET_READ_FAILED;
  record->Rule_Edition = 0;
  if (version >= 1) {
    // The number is read even when the product flag is off and 0 then replaces it; skipping the
    // read would leave it to be taken as part of the safety factors.
    if (!Int(file, &record->Rule_Edition)) return BRACKET_READ_FAILED;
    if (!Bracket_Product_Flag) record->Rule_Edition = 0;
    Set_EC3_NAD_Version(record->Rule_Edition);
  }
  if (Read_Safety_Factor_Record(file, &record->Safety) != 0 ||
      Read_Steel_Material_Record(file, &record->Material) != 0)
    return BRACKET_READ_FAILED;
  int32_t *o = record->Options;
  if (!Ints(file,
            {&record->Common_Material, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7]}))
    return BRACKET_READ_FAILED;

  // A second version number, independent of the one at the top, governs the geometry block: 1 adds
  // Delta_h, Load_Ribs and Mean_Stress, 2 adds Local_Shear_Resistance, 3 adds the haunch profile.
  int32_t geometry = 0;
  if (!Int(file, &geometry) || !Check_Data_Version(geometry, BRACKET_GEOMETRY_VERSION, Import_Mode))
    return BRACKET_READ_FAILED;
  Bracket_Geometry &g = record->Geometry;
  // Items that an older layout lacks, such as Delta_h in version 0, are left at the values set
  // here.
  Init_Bracket_Geometry(&g);
  Bracket_Column_Part &c = g.Column;
  if (!Int(file, &g.Sides_Mode) || !Reals(file, {&g.System_Offset}) ||
      !Ints(file, {&g.Check_Bolt_Spacing, &g.Local_Weld_Resistance, &g.Web_Plate_Weld_Option}) ||
      !Ints(file, {&g.Fatigue_Concept, &g.Fatigue_Consequence, &g.Fatigue_Factor_From_Concept}) ||
      !Reals(file, {&g.gamma_Mf}) || !data_file_fields::Profile(file, &c.Profile) ||
      !data_file_fields::Plate(file, &c.Web_Plate) ||
      !data_file_fields::Plate(file, &c.Stiffener) ||
      !Ints(file, {&c.Web_Plate_Count, &c.Stiffeners, &c.Additional_Stiffeners}) ||
      !Reals(file, {&c.c_st, &c.a_st_f, &c.a_st_w, &c.a_s}))
    return BRACKET_READ_FAILED;
  for (Bracket_Side &side : g.Side)
    if (!Read_Side(file, &side, geometry)) return BRACKET_READ_FAILED;
  // Mean_Stress and Local_Shear_Resistance come after both sides, not with the other switches at
  // the head of the block.
  if (geometry >= 1 && !Int(file, &g.Mean_Stress)) return BRACKET_READ_FAILED;
  if (geometry >= 2 && !Int(file, &g.Local_Shear_Resistance)) return BRACKET_READ_FAILED;
  // For versions 0 and 1 the three switches read above are overwritten with 1, whatever the file
  // held; they had to be read all the same to keep the position in the file. The shear switch,
  // which those files lack, starts at 1 as well.
  if (geometry <= 1) {
    g.Check_Bolt_Spacing = g.Local_Weld_Resistance = 1;
    g.Web_Plate_Weld_Option = g.Local_Shear_Resistance = 1;
    // In refresh or import mode, or without a positive product flag, no question is asked and both
    // options stay 1. Otherwise each yes sets one option to 0, independently of the other.
    if (Bracket_Product_Flag > 0 && !Refresh_Mode && !Import_Mode) {
      if (g.Local_Weld_Resistance &&
          Ask_Upgrade("Die Option zur Berücksichtigung der lokalen Schweißnahttragfähigkeit "
                      "betrifft nun",
                      "sämtliche Grundkomponenten. Daher kann es zu einer Erhöhung der Ausnutzung"))
        g.Local_Weld_Resistance = 0;
      if (g.Local_Shear_Resistance &&
          Ask_Upgrade("Die Option zur Berücksichtigung der lokalen Schubtragfähigkeit betrifft nun",
                      "auch den Konsolsteg. Daher kann es zu einer Erhöhung der Ausnutzung"))
        g.Local_Shear_Resistance = 0;
    }
  }
  if (Read_Bracket_Loads(file, record) != 0) return BRACKET_READ_FAILED;
  return Read_Output_Properties(file, &record->Output) != 0 ? BRACKET_READ_FAILED : BRACKET_READ_OK;
}

// ---- Writing -----------------------------------------------------------

using data_file_fields::Out;

// Mirror of Read_Side: same items, same order, same geometry thresholds. The && chain stops at the
// first failed item, so nothing more is written after an error.
bool Write_Side(FILE *file, const Bracket_Side &s, int geometry) {
  // The list holds 20 distances; a damaged count writes no more.
  int rows = s.Row_Count;
  // The limited value is also the one printed as the count, so count and list agree: with a limit
  // of 21, a Row_Count of 25 is written as 21 followed by 20 distances.
  if (rows > BRACKET_MAX_ROWS) rows = BRACKET_MAX_ROWS;
  bool ok = Out(file, " %d", s.Connection_Kind) &&
            Out(file, " %lf %lf %lf %lf", s.h_p_o, s.h_p_u, s.e_2, s.e_o) &&
            Out(file, " %d %d\n", s.Filler, rows);
  for (int i = 0; ok && i < rows - 1; i++) ok = Out(file, " %lf", s.p[i]);
  ok = ok && Out(file, "\n") && data_file_fields::Profile(file, s.Profile) &&
       data_file_fields::Plate(file, s.Stiffener) &&
       Out(file, " %d %lf %lf %lf ", s.Stiffeners, s.alpha_b, s.alpha_v, s.L_v) &&
       Out(file, " %lf %lf %lf %lf\n", s.t_w_v, s.b_f_v, s.t_f_v, s.a_v) &&
       Out(file, " %lf %lf %lf\n", s.a_st_f, s.a_st_w, s.c_st) &&
       Out(file, " %d %lf", s.Haunch_Rolled, s.r_v) &&
       (geometry < 3 || (Out(file, " %d\n", s.Haunch_From_Profile) &&
                         data_file_fields::Profile(file, s.Haunch_Profile))) &&
       data_file_fields::Plate(file, s.End_Plate) &&
       data_file_fields::Plate(file, s.Filler_Plate) &&
       data_file_fields::Plate(file, s.Rib_Plate) && Write_Bolt_Record(file, &s.Bolts) == 0;
  for (const Weld_Record &weld : s.Welds) ok = ok && Write_Weld_Record(file, &weld) == 0;
  return ok && data_file_fields::Profile(file, s.Load_Beam_Profile) &&
         Out(file, " %d", s.Shear_Plane) && Out(file, " %d", s.Slip_Class) &&
         Out(file, " %lf %lf", s.Preload, s.Contact_Share) && Out(file, " %d %lf", s.Rib, s.a_R) &&
         Out(file, " %d %lf %lf", s.Load_Beam, s.s_s, s.Delta_a) &&
         (geometry < 1 ? Out(file, " %lf %lf\n", s.lambda_sigma, s.lambda_tau)
                       : Out(file, " %lf %lf %lf %d\n", s.lambda_sigma, s.lambda_tau, s.Delta_h,
                             s.Load_Ribs));
}

// Fits Write_Bracket_Data to the callback that Save_Data_File takes. The context must be the
// Bracket_Record passed by Save_Bracket_Data_File, since the cast does not check it.
int Write_Saved(FILE *file, void *context) {
  return Write_Bracket_Data(file, static_cast<Bracket_Record *>(context));
}

} // namespace

int Read_Bracket_Data(FILE *file, Bracket_Record *record) {
  if (!record) return BRACKET_READ_FAILED;
  Init_Bracket_Record(record);
  const int result = file ? Read_Items(file, record) : BRACKET_READ_FAILED;
  // Part of a refused file is no bracket: the values read before the fault
  // (and what would be derived from them) are not kept.
  if (result == BRACKET_READ_FAILED) Init_Bracket_Record(record);
  // Runs after a possible second initialisation, so the derived values match what remains in the
  // record.
  Derive_Bracket_Data(record);
  Check_Bracket_Data(&record->Geometry, nullptr, 0, 0);
  return result;
}

int Write_Bracket_Data(FILE *file, Bracket_Record *record) {
  return Write_Bracket_Data_Layout(file, record, BRACKET_GEOMETRY_VERSION);
}

int Write_Bracket_Data_Layout(FILE *file, Bracket_Record *record, int geometry) {
  // Tested before any output, so a refused call writes nothing to the file.
  if (!file || !record || geometry < 0 || geometry > BRACKET_GEOMETRY_VERSION) return 1;
  const int32_t *o = record->Options;
  const Bracket_Geometry &g = record->Geometry;
  const Bracket_Column_Part &c = g.Column;
  // The first number is BRACKET_RECORD_VERSION even when an older geometry is asked for, so the
  // rule edition is written in all layouts; only the geometry number and the items that depend on
  // it vary.
  bool ok =
      Out(file, " %d\n", BRACKET_RECORD_VERSION) && Out(file, " %d\n", record->Rule_Edition) &&
      Write_Safety_Factor_Record(file, &record->Safety) == 0 &&
      Write_Steel_Material_Record(file, &record->Material) == 0 &&
      Out(file, " %d %d %d %d %d %d %d %d %d\n", record->Common_Material, o[0], o[1], o[2], o[3],
          o[4], o[5], o[6], o[7]) &&
      Out(file, " %d\n", geometry) &&
      Out(file, " %d %lf %d %d %d", g.Sides_Mode, g.System_Offset, g.Check_Bolt_Spacing,
          g.Local_Weld_Resistance, g.Web_Plate_Weld_Option) &&
      Out(file, " %d %d %d %lf\n", g.Fatigue_Concept, g.Fatigue_Consequence,
          g.Fatigue_Factor_From_Concept, g.gamma_Mf) &&
      data_file_fields::Profile(file, c.Profile) && data_file_fields::Plate(file, c.Web_Plate) &&
      data_file_fields::Plate(file, c.Stiffener) &&
      Out(file, " %d %d %d %lf %lf %lf %lf\n", c.Web_Plate_Count, c.Stiffeners,
          c.Additional_Stiffeners, c.c_st, c.a_st_f, c.a_st_w, c.a_s);
  for (const Bracket_Side &side : g.Side) ok = ok && Write_Side(file, side, geometry);
  // The thresholds match those in Read_Items: with geometry 0 no number follows the sides here,
  // with 1 one, with 2 or 3 two.
  if (geometry >= 1) ok = ok && Out(file, " %d", g.Mean_Stress);
  if (geometry >= 2) ok = ok && Out(file, " %d", g.Local_Shear_Resistance);
  // Any failed block fails the file, not only the last one.
  ok = ok && Write_Bracket_Loads(file, record) == 0;
  ok = ok && Write_Output_Properties(file, &record->Output) == 0;
  return ok ? 0 : 1;
}

int Save_Bracket_Data_File(const char *path, Bracket_Record *record) {
  if (!path || !record) return 1;
  return Save_Data_File(path, Write_Saved, record) == 0 ? 0 : 1;
}

int Load_Bracket_Data_File(const char *path, Bracket_Record *record) {
  FILE *file = path ? Open_Regular_File_For_Reading(path) : nullptr;
  // Called with a null file too, so that the record is initialised in one place whether or not the
  // path could be opened.
  const int result = Read_Bracket_Data(file, record);
  if (file) fclose(file);
  return result;
}
