// Reader of the joint data file: reads the current format and every older
// one, brings old data up to date and tells the user where the calculation
// has changed meaning. Every path ends with the silent data check.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/data_file_fields.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"
#include "zeklib/zekscan.h"

// Turns a positional stream into a Joint_Model: no item carries a name, so each read must consume
// what the file's version stored, in stored order. Two versions steer this: V gates the geometry
// items, H the model options that follow them. Read_Joint_Data initialises the model, passes a
// Joint_Read to Read_Items and then runs the data check. The read steps return false at the first
// unreadable value, and the conversion rules run between them once their fields are in. The rule
// edition and Last_Stored_Joint_Kind are published as globals on the way, even when the read fails
// later.
Stored_Joint_Kind Last_Stored_Joint_Kind = {-1, -1, -1, -1};

namespace {

// ---- Values of the stream ----------------------------------------------

using data_file_fields::Int;
using data_file_fields::Ints;
using data_file_fields::Real;
using data_file_fields::Reals;

// Values that old files hold and the current program no longer uses.
bool Skip_Reals(FILE *file, int count) {
  // Dropped values must still be consumed. Otherwise the next read would take them for its own
  // field and shift everything after it.
  double ignored = 0;
  for (int i = 0; i < count; i++)
    if (!Real(file, &ignored)) return false;
  return true;
}

using data_file_fields::Bolt;
using data_file_fields::Plate;
using data_file_fields::Profile;

bool Welds(FILE *file, Connection_Side *side) {
  // The records stand in the file as top flange, web, bottom flange. The && chain keeps that order
  // and stops at the first record that fails.
  return Read_Weld_Record(file, &side->Weld_Flange_Top) == 0 &&
         Read_Weld_Record(file, &side->Weld_Web) == 0 &&
         Read_Weld_Record(file, &side->Weld_Flange_Bottom) == 0;
}

// A row count indexes arrays of the given room: a count outside 0 to room
// makes the file unreadable before anything is stored by it, and the read
// error names the field, the count and the room.
bool Count(FILE *file, int32_t *count, int room, const char *field) {
  // Reading into a local leaves the model's count as it was when the file's value is refused. This
  // matters because the data check still works on the model after a failed read.
  int32_t read = 0;
  if (!Int(file, &read)) return false;
  // The room itself is admitted: with a room of 20, the counts 0 and 20 pass, while -1 and 21 are
  // refused.
  if (read < 0 || read > room) {
    Note_Refused_Count(field, read, 0, room);
    return false;
  }
  *count = read;
  return true;
}

// (count - 1) spacings.
bool Spacings(FILE *file, double *spacing, int count) {
  // A count of 4 reads spacing[0] to spacing[2]. Counts of 1 and 0 read nothing, so a joint
  // without rows needs no special case. The count must have passed through Count first, because no
  // bound is tested here.
  for (int i = 0; i < count - 1; i++)
    if (!Real(file, &spacing[i])) return false;
  return true;
}

// count rows of bolts and, from version 36, kind.
bool Row_Pairs(FILE *file, Connection_Side *side, int version) {
  // Row_Count must already be read and bounded. The two values of a row alternate in the file, so
  // they cannot be read as two separate blocks. In a version 35 file a row consists of its bolt
  // number alone, and Row_Kind is left untouched.
  for (int i = 0; i < side->Row_Count; i++) {
    if (!Int(file, &side->Row_Bolts[i])) return false;
    if (version >= 36 && !Int(file, &side->Row_Kind[i])) return false;
  }
  return true;
}

// ---- Notices and questions ------------------------------------------------

// Notices and questions are for a user at the screen: not in a refresh run
// and not while importing.
bool User_Present() {
  return !Refresh_Mode && !Import_Mode;
}

void Notice(std::initializer_list<const char *> lines) {
  if (!User_Present()) return;
  Init_Message();
  for (const char *line : lines) Fill_Message(line);
  Draw_Message();
}

// Without a user the question stays unasked and the answer is no.
bool Question(std::initializer_list<const char *> lines) {
  // Both callers switch an option off on yes. An unasked question therefore leaves the option as
  // the file stored it, and unattended runs do not change results silently.
  if (!User_Present()) return false;
  Init_Message();
  for (const char *line : lines) Fill_Message(line);
  return Answer_is_Yes(0) != 0;
}

void Message(const char *text) {
  if (User_Present()) PrintMessage(text);
}

// ---- The read ----------------------------------------------------------------

struct Joint_Read {
  FILE *File;
  Joint_Model *Model;
  // Number of the running product, not a value of the file. Several conversion rules and notices
  // apply to one product alone.
  int Application;
  int Header_Version; // H
  int Version;        // V
  // The legacy head-plate word (item 11's seventh or item 49's fourth value)
  // and the legacy word among the calculation options.
  int32_t Head_Plate_Word;
  // Tested only against 0, for one of the weld notices.
  int32_t Option_Word;
  int Cover_Plate_Product; // the initialised model is a cover-plate splice
  // The bolt options of the file need the user's settings kept; this holds
  // also against the settings flag that the file stores later.
  int Keep_Settings;
};

bool Is_Cover_Plate_Data(const Joint_Geometry_Block &g) {
  // Applied twice in a read: to the freshly initialised model, to learn what the product expects,
  // and to the file's data, to learn what was stored.
  return g.Configuration == JOINT_BEAM_SPLICE &&
         g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES;
}

bool Read_Column(Joint_Read &r) {
  FILE *f = r.File;
  const int v = r.Version;
  Column_Part &c = r.Model->Geometry.Column;
  if (!Profile(f, &c.Profile) || !Plate(f, &c.Web_Plate) || !Plate(f, &c.Transverse_Stiffener))
    return false;
  if (!Ints(f, {&c.Web_Plate_Count, &c.Transverse_Stiffeners}) ||
      !Reals(f, {&c.Stiffener_Cut_Out, &c.Stiffener_Weld_Flange, &c.Web_Plate_Weld}))
    return false;
  // Later in this function the diagonal stiffener takes its default web weld from this field, so
  // it has to be settled before that point.
  if (v >= 2 && !Real(f, &c.Stiffener_Weld_Web)) return false;
  if (v >= 43) {
    if (!Int(f, &c.Stiffener_Option)) return false;
  } else if (v >= 7 && v <= 37) {
    // Versions 7 to 37 hold one word here, and versions 38 to 42 hold nothing. Up to version 12 it
    // is the head-plate word. From 13 on that word stands among the right side's items, so the one
    // here is consumed and dropped.
    int32_t word = 0;
    if (!Int(f, &word)) return false;
    if (v <= 12) r.Head_Plate_Word = word;
  }
  if (v >= 10) {
    if (!Plate(f, &c.Diagonal_Stiffener)) return false;
    // Retired values behind the diagonal stiffener: a version 24 file has two of them, a version
    // 30 file three, a version 38 file none.
    if (v >= 21 && v <= 37 && !Skip_Reals(f, v >= 27 ? 3 : 2)) return false;
  }
  if (v >= 51) {
    if (!Reals(f, {&c.Diagonal_Weld_Flange, &c.Diagonal_Weld_Web}) || !Int(f, &c.Diagonal_Type))
      return false;
  } else {
    // Files before version 51 have no separate data for the diagonal stiffener. It takes over the
    // welds of the transverse stiffener, which were read above.
    c.Diagonal_Type = 0;
    c.Diagonal_Weld_Flange = c.Stiffener_Weld_Flange;
    c.Diagonal_Weld_Web = c.Stiffener_Weld_Web;
  }
  return true;
}

// Rule 2: exchange data of a cover-plate splice goes only into the
// cover-plate product, and no other data goes into it.
bool Import_Kind_Fits(const Joint_Read &r) {
  if (!Import_Mode) return true;
  // Both sides of the comparison must agree: cover-plate data in the cover-plate product, or other
  // data in another product. The product's flag was taken before reading, since the file's
  // configuration has overwritten the initial one by now.
  if (Is_Cover_Plate_Data(r.Model->Geometry) == (r.Cover_Plate_Product != 0)) return true;
  // User_Present cannot be used here: it is false during an import, the one case that gets this
  // far. A refresh run suppresses the message but is refused all the same.
  if (!Refresh_Mode) {
    if (r.Cover_Plate_Product)
      PrintMessage("!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm Plimo - "
                   "Laschenstoß übernommen werden!");
    else
      PrintMessage("!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm Plimo - "
                   "Laschenstoß übernommen werden!");
  }
  return false;
}

// Rule 3: older end plates with several rows now form bolt groups.
void Notice_Automatic_Groups(const Joint_Read &r) {
  const Connection_Side &right = r.Model->Geometry.Right_Side();
  // A single row cannot form a group, so such joints need no notice.
  if (right.Connection_Kind != CONNECTION_END_PLATE || right.Row_Count <= 1) return;
  if (r.Application == APPLICATION_THERMAL_LAYER)
    Notice({"Stirnblechanschluss:",
            "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch "
            "gebildet."});
  else
    Notice({"Stirnblechanschluss:",
            "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch "
            "gebildet.",
            "--------------------",
            "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die",
            "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',",
            "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden."});
}

// Rule 4: the legacy head plate of a bolted frame corner.
void Take_Legacy_Head_Plate(const Joint_Read &r) {
  Joint_Geometry_Block &g = r.Model->Geometry;
  const Connection_Side &right = g.Right_Side();
  if (r.Application != APPLICATION_FRAME_CORNER) return;
  if (g.Variant != VARIANT_VERTICAL && g.Variant != VARIANT_HORIZONTAL) return;
  // The word comes from the column block in versions 7 to 12 and from the right side's items from
  // 13 on. It stays 0 in files that have neither, and the head-plate fields then keep their
  // initial values.
  if (right.Connection_Kind != CONNECTION_END_PLATE || r.Head_Plate_Word == 0) return;
  int32_t present = 0;
  Plate_Record plate;
  Init_Plate_Record(&plate);
  // Only the plate record is of interest, and of it only the thickness. The null arguments decline
  // the other results.
  Find_Tension_Flange_Plate(&g, SIDE_RIGHT, 0, &present, nullptr, nullptr, nullptr, &plate);
  g.Head_Plate_Thickness = plate.t;
  g.Head_Plate_Effective = 1;
  // Without an overhang at the top the plate stays effective. With one, say 20, the thickness is
  // kept but the plate is switched to not effective, and the user is told.
  if (right.End_Plate_Overhang_Top <= 0.1) return;
  g.Head_Plate_Effective = 0;
  // The stiffeners that count depend on the variant: those of the column in the vertical one,
  // those of the right beam in the horizontal one. If they are missing, the notice adds that only
  // web plates and web stiffeners act as stiffening.
  const bool unstiffened = (g.Variant == VARIANT_VERTICAL && !g.Column.Transverse_Stiffeners) ||
                           (g.Variant == VARIANT_HORIZONTAL && !right.Transverse_Stiffeners);
  if (unstiffened)
    Notice({"Kopfplatte bei geschraubten Rahmenecken:",
            "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht "
            "berücksichtigt!",
            "------", "Aussteifend wirken nur Stegbleche und Stegsteifen."});
  else
    Notice({"Kopfplatte bei geschraubten Rahmenecken:",
            "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht "
            "berücksichtigt!"});
}

// Items 31 to 66: the right side's connection and the joint's options that
// the format keeps between its values.
bool Read_Right_Connection(Joint_Read &r) {
  // The order of the statements is the order in the file, not that of the version numbers:
  // Strap_Mode of version 45 stands before the intermediate plate of version 36. Sorting the steps
  // by version would misread files. Fields that a version lacks keep what Init_Joint_Geometry set,
  // unless a branch here gives them another value.
  FILE *f = r.File;
  const int v = r.Version;
  Joint_Geometry_Block &g = r.Model->Geometry;
  Connection_Side &s = g.Right_Side();
  if (!Plate(f, &s.End_Plate) || !Profile(f, &s.Angle)) return false;
  if (!Reals(f, {&s.End_Plate_Overhang_Top, &s.End_Plate_Overhang_Bottom, &s.Angle_Length,
                 &s.Angle_Gap}) ||
      !Int(f, &s.Tension_Rows_Top) || !Reals(f, {&s.Edge_E2, &s.Edge_Eo, &s.Edge_E1_Column}) ||
      !Int(f, &g.Check_Bolt_Spacing))
    return false;
  // Row_Count is bounded before Spacings uses it as a loop limit. The && and || operators evaluate
  // from left to right, so this order within one condition is guaranteed.
  if (!Int(f, &s.Flange_Rows) || !Reals(f, {&s.Flange_Row_Edge, &s.Flange_Row_Spacing}) ||
      !Ints(f, {&s.Filler_Plate_Present, &s.Shear_Rows_Top}) ||
      !Count(f, &s.Row_Count, JOINT_MAX_ROWS, "Anschluss rechts: Anzahl der Schraubenreihen") ||
      !Spacings(f, s.Row_Spacing, s.Row_Count) || !Int(f, &s.Bolt_Thread))
    return false;
  if (!Plate(f, &s.Filler_Plate) || !Bolt(f, &s.Bolt) || !Welds(f, &s)) return false;
  if (v >= 1 && !Int(f, &s.Tension_Rows_Bottom)) return false;
  if (v >= 2 && !Int(f, &s.Slip_Class)) return false;
  if (v >= 4 && !Int(f, &s.Weld_Mode)) return false;
  if (v >= 5 && (!Int(f, &s.Bolts_Per_Row) || !Real(f, &s.Bolt_Spacing_W2))) return false;
  if (v >= 6 && !Int(f, &s.Shear_Rows_Bottom)) return false;
  if (v >= 7) {
    if (!Int(f, &g.Four_Bolt_Method)) return false;
  } else {
    // Files before version 7 do not store the method for four bolts per row, so they are given the
    // handbook method explicitly.
    g.Four_Bolt_Method = FOUR_BOLT_HANDBOOK;
  }
  if (v >= 8 && !Ints(f, {&g.Rows_Individually, &g.Limit_Bolt_Resistance})) return false;
  if (v >= 10 && !Plate(f, &g.Tension_Plate)) return false;
  if (v >= 11 && (!Int(f, &g.Variant) || !Real(f, &g.Tension_Plate_Weld_Web))) return false;
  if (v >= 12 && !Real(f, &g.Tension_Plate_Weld_Flange)) return false;
  if (v >= 13) {
    r.Head_Plate_Word = 0;
    if (!Int(f, &r.Head_Plate_Word)) return false;
  }
  if (v >= 16 && (!Int(f, &s.Thermal_Layer) || !Real(f, &s.Thermal_Layer_Safety) ||
                  !Plate(f, &s.Thermal_Layer_Plate)))
    return false;
  if (v >= 17 && (!Real(f, &s.Bolt_Preload) || !Int(f, &s.Preload_Given))) return false;
  if (v >= 18 && !Int(f, &g.T_Stub_Welds)) return false;
  if (v >= 19 && !Int(f, &g.Local_Weld_Resistance)) return false;
  if (v >= 20 && !Int(f, &g.Angle_Leg_Bending)) return false;
  if (v >= 22 && !Real(f, &s.Contact_Share)) return false;
  if (v >= 23 && !Int(f, &g.Check_Dimensions)) return false;
  if (v >= 24 && !Int(f, &g.Elastic_Bolt_Forces)) return false;
  if (v >= 25 &&
      (!Int(f, &s.Rib) || !Reals(f, {&s.Rib_Weld, &s.Rib_Cut_Out}) || !Plate(f, &s.Rib_Plate)))
    return false;
  if (v >= 26 && !Real(f, &s.Thermal_Layer_Edge)) return false;
  if (v >= 28 && !Int(f, &g.T_Stub_Alternative)) return false;
  if (v >= 29) {
    // The three cover-plate sets receive the version as well, because the layout of a set depends
    // on it.
    if (!Reals(f, {&g.Beam_Gap, &g.Splice_Top_Offset, &g.Web_Cover_Offset})) return false;
    if (Read_Cover_Plate_Set(f, &g.Cover_Top, v) != 0 ||
        Read_Cover_Plate_Set(f, &g.Cover_Web, v) != 0 ||
        Read_Cover_Plate_Set(f, &g.Cover_Bottom, v) != 0)
      return false;
    if (!Int(f, &g.Auto_Bolt_Groups)) return false;
  }
  if (v >= 30 && !Ints(f, {&g.Beam_Centred, &g.Web_Cover_Position})) return false;
  if (v >= 31 && !Int(f, &g.Contact_Compression)) return false;
  // The notice needs the connection kind and the row count, both known by now. It consumes nothing
  // from the stream, so its place among the reads does not disturb them.
  if (v < 29) Notice_Automatic_Groups(r);
  if (v >= 33 && (!Real(f, &g.Head_Plate_Thickness) || !Int(f, &g.Head_Plate_Effective)))
    return false;
  if (v >= 34 && !Int(f, &g.T_Stub_Overhang_Row)) return false;
  if (v >= 35 && !Int(f, &g.Simplified_Shear)) return false;
  // Runs for the files that lack the two head-plate fields read just above and fills these from
  // the legacy word. It has to come before Shift_Intermediate_Stiffeners, which works with both
  // fields.
  if (v < 33) Take_Legacy_Head_Plate(r);
  if (v >= 35 && !Row_Pairs(f, &s, v)) return false;
  if (v >= 41 && !Real(f, &s.Transfer_Parameter)) return false;
  if (v >= 45 && !Int(f, &s.Strap_Mode)) return false;
  if (v >= 36 && (!Plate(f, &g.Intermediate_Plate) ||
                  !Reals(f, {&g.Intermediate_Overhang_Top, &g.Intermediate_Overhang_Bottom})))
    return false;
  if (v >= 37 && !Ints(f, {&g.Group_Reference, &g.Interaction_Method, &g.No_Block_Tearing,
                           &g.Shear_Check_Plate_Web}))
    return false;
  if (v >= 38 && (!Real(f, &g.Beam_Top_Offset) || !Int(f, &s.Connection_Stiffeners) ||
                  !Reals(f, {&s.Intermediate_Stiffener_Distance, &s.Intermediate_Stiffener_Length,
                             &s.Intermediate_Stiffener_Thickness})))
    return false;
  if (v >= 49) {
    if (!Bolt(f, &s.Flange_Bolt) || !Ints(f, {&s.Flange_Bolt_Thread, &s.Rib_Position}))
      return false;
  } else {
    // On this side the rib position is stored from version 49 on, on the left side from 48 on. The
    // two limits must not be made equal, or a version 48 file would be read out of step.
    s.Rib_Position = RIB_BOTTOM;
  }
  return true;
}

// Items 67 to 92 (files from version 38).
bool Read_Left_Side(Joint_Read &r) {
  FILE *f = r.File;
  const int v = r.Version;
  Connection_Side &s = r.Model->Geometry.Left_Side();
  // The left side has its own item order: its connection kind follows the angle, and the bolt
  // thread comes after the welds. It therefore cannot share the right side's reader. The caller
  // comes here from version 38 on, which is why older items are read without a version test.
  if (Read_Side_Beam_Data(f, &s, v) != 0) return false;
  if (!Plate(f, &s.End_Plate) || !Profile(f, &s.Angle) || !Int(f, &s.Connection_Kind) ||
      !Reals(f, {&s.End_Plate_Overhang_Top, &s.End_Plate_Overhang_Bottom, &s.Angle_Length,
                 &s.Angle_Gap}) ||
      !Int(f, &s.Tension_Rows_Top) || !Reals(f, {&s.Edge_E2, &s.Edge_Eo, &s.Edge_E1_Column}))
    return false;
  if (!Int(f, &s.Flange_Rows) || !Reals(f, {&s.Flange_Row_Edge, &s.Flange_Row_Spacing}) ||
      !Ints(f, {&s.Filler_Plate_Present, &s.Shear_Rows_Top}) ||
      !Count(f, &s.Row_Count, JOINT_MAX_ROWS, "Anschluss links: Anzahl der Schraubenreihen") ||
      !Spacings(f, s.Row_Spacing, s.Row_Count))
    return false;
  if (!Plate(f, &s.Filler_Plate) || !Bolt(f, &s.Bolt) || !Welds(f, &s)) return false;
  if (!Ints(f, {&s.Bolt_Thread, &s.Tension_Rows_Bottom, &s.Slip_Class, &s.Weld_Mode,
                &s.Bolts_Per_Row}) ||
      !Real(f, &s.Bolt_Spacing_W2) || !Int(f, &s.Shear_Rows_Bottom))
    return false;
  if (!Plate(f, &s.Thermal_Layer_Plate) || !Plate(f, &s.Rib_Plate)) return false;
  if (!Int(f, &s.Thermal_Layer) || !Real(f, &s.Thermal_Layer_Safety) || !Real(f, &s.Bolt_Preload) ||
      !Int(f, &s.Preload_Given) || !Real(f, &s.Contact_Share) || !Int(f, &s.Rib) ||
      !Reals(f, {&s.Rib_Weld, &s.Rib_Cut_Out, &s.Thermal_Layer_Edge}) ||
      !Int(f, &s.Connection_Stiffeners) ||
      !Reals(f, {&s.Intermediate_Stiffener_Distance, &s.Intermediate_Stiffener_Length,
                 &s.Intermediate_Stiffener_Thickness}))
    return false;
  // The version is 38 or above here, so Row_Pairs reads both the bolt number and the kind of a
  // row.
  if (!Row_Pairs(f, &s, v) || !Real(f, &s.Transfer_Parameter)) return false;
  if (v >= 45 && !Int(f, &s.Strap_Mode)) return false;
  if (v >= 48) {
    if (!Int(f, &s.Rib_Position)) return false;
  } else {
    s.Rib_Position = RIB_BOTTOM;
  }
  if (v >= 49 && (!Bolt(f, &s.Flange_Bolt) || !Int(f, &s.Flange_Bolt_Thread))) return false;
  return true;
}

// Rule 6: intermediate stiffeners of old frame corners with an effective
// head plate are measured from the upper column stiffeners now.
void Shift_Intermediate_Stiffeners(const Joint_Read &r) {
  Joint_Geometry_Block &g = r.Model->Geometry;
  const double t_k = g.Head_Plate_Thickness;
  // Head_Plate_Effective and the thickness may come from the file or from Take_Legacy_Head_Plate,
  // so both sides' items must be complete before this runs. A thickness up to 0.1 counts as no
  // plate.
  if (r.Version >= 42 || g.Configuration != JOINT_FRAME_CORNER || g.Variant != VARIANT_VERTICAL ||
      !g.Head_Plate_Effective || t_k <= 0.1 || !g.Column.Transverse_Stiffeners)
    return;
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(&g, k)) continue;
    Connection_Side &s = g.Side[k];
    // A side without connection stiffeners, or with a distance of at most 0.1, has nothing to
    // convert and stays as stored.
    if (s.Connection_Kind != CONNECTION_END_PLATE || s.Connection_Stiffeners <= 0 ||
        s.Intermediate_Stiffener_Distance <= 0.1)
      continue;
    const double h = s.End_Plate_Overhang_Top;
    if (t_k <= h)
      s.Intermediate_Stiffener_Distance += h - t_k / 2;
    else
      s.Intermediate_Stiffener_Distance += t_k / 2 - h;
    Notice({"Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen.",
            "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand.",
            "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"});
  }
}

// Rule 9: old two-sided joints with column stiffeners.
void Clear_Two_Sided_Stiffeners(const Joint_Read &r) {
  Joint_Geometry_Block &g = r.Model->Geometry;
  if (r.Version > 42 || g.Sides != SIDES_BOTH || !g.Column.Transverse_Stiffeners) return;
  // A beam-to-column joint qualifies in any variant, a frame corner or T-joint only in the
  // vertical one.
  const bool configuration =
      g.Configuration == JOINT_BEAM_TO_COLUMN ||
      ((g.Configuration == JOINT_FRAME_CORNER || g.Configuration == JOINT_T_JOINT) &&
       g.Variant == VARIANT_VERTICAL);
  if (!configuration) return;
  for (int k = 0; k < SIDE_COUNT; k++) {
    // No test for a present side is needed, because SIDES_BOTH was required above.
    Connection_Side &s = g.Side[k];
    if (s.Connection_Stiffeners <= 0) continue;
    s.Connection_Stiffeners = 0;
    s.Intermediate_Stiffener_Distance = 0;
    Notice({"Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt "
            "werden!"});
  }
  const Profile_Record &p = g.Column.Profile;
  double &l = g.Column.Transverse_Stiffener.l;
  // Example: with p.h 200, p.t_fo and p.t_fu 15 each and a cut-out of 0 the limit is 170.001. A
  // length l of 150 or exactly 170 is set to 0, while 171 stays. The 0.001 makes equality count as
  // below the limit despite rounding. A length up to 0.1 is treated as not given and raises no
  // notice.
  if (l > 0.1 && l < p.h + 0.001 - p.t_fo - p.t_fu - g.Column.Stiffener_Cut_Out) {
    l = 0;
    Notice({"Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend "
            "anzuordnen!"});
  }
}

// Rule 11: the local shear resistance now includes the beam web.
void Ask_Local_Shear(const Joint_Read &r) {
  Joint_Model &m = *r.Model;
  Joint_Geometry_Block &g = m.Geometry;
  if (!m.Checks_Enabled || !g.Shear_Check_Plate_Web || g.Configuration == JOINT_BEAM_SPLICE) return;
  // Collected over both sides first, so that a two-sided joint is asked once and not once per
  // side.
  bool affected = false;
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(&g, k)) continue;
    const int kind = g.Side[k].Connection_Kind;
    if (kind == CONNECTION_WELDED || (kind == CONNECTION_END_PLATE && m.Include_Shear))
      affected = true;
  }
  if (affected &&
      Question({"Die Option zur Berücksichtigung der lokalen Schubtragfähigkeit betrifft nun",
                "ebenfalls den Trägersteg. Daher kann es zu einer Erhöhung der Ausnutzung",
                "gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?"}))
    g.Shear_Check_Plate_Web = 0;
}

// Items 93 to 98 with rules 10 to 12.
bool Read_Strap_And_Options(Joint_Read &r) {
  FILE *f = r.File;
  const int v = r.Version;
  Joint_Model &m = *r.Model;
  Joint_Geometry_Block &g = m.Geometry;
  if (v >= 44) {
    // Strap rows have a smaller or larger room of their own, JOINT_MAX_STRAP_ROWS, and must not be
    // bounded by the room of the side's rows.
    if (!Int(f, &g.Tension_Strap) ||
        !Count(f, &g.Strap_Row_Count, JOINT_MAX_STRAP_ROWS,
               "Zuglasche: Anzahl der Schraubenreihen") ||
        !Int(f, &g.Strap_Bolt_Thread) ||
        !Reals(f, {&g.Strap_Width, &g.Strap_Length, &g.Strap_Edge_E2, &g.Strap_Edge_E1}) ||
        !Spacings(f, g.Strap_Row_Spacing, g.Strap_Row_Count) || !Bolt(f, &g.Strap_Bolt))
      return false;
  }
  // Information for the user only: the stored layer is not replaced.
  if (v < 46 && r.Application == APPLICATION_THERMAL_LAYER &&
      g.Right_Side().Thermal_Layer == THERMAL_LAYER_APPROVAL_2016)
    Notice({"Der Hersteller des als thermische Trennschicht eingesetzten Elastomerlagers bietet "
            "nun ein neues Kernlager an,",
            "das als Baulager bis 2029 zugelassen ist.",
            "Das bisherige Kernlager (Zulassung bis 2016) wird nicht mehr vertrieben."});
  if (v >= 47 && !Int(f, &g.Ignore_Normal_In_Bending)) return false;
  if (v < 50) Ask_Local_Shear(r);
  if (v >= 52 && (!Ints(f, {&g.Filler_Metal_Option, &g.Filler_Metal, &g.Filler_Strength_Given}) ||
                  !Real(f, &g.Filler_Strength)))
    return false;
  if (v >= 53 && !Int(f, &g.Always_MN)) return false;
  if (v >= 54) {
    if (!Real(f, &g.L_Stub_Reduction)) return false;
  } else {
    // Older files get 0.5 explicitly. The general corrections of the data check look at this value
    // again at the end of the read.
    g.L_Stub_Reduction = 0.5;
  }
  if (v < 53) {
    // The order matters: the flag is derived from the old method before that is overwritten. A
    // stored method of 2 gives Always_MN 1, a stored 0 gives 0, and both end with the Cerfontaine
    // method. Files before version 37 hold no method, so the initial value decides.
    g.Always_MN = g.Interaction_Method > 0 ? 1 : 0;
    g.Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  }
  return true;
}

// Items 99 to 108 and rule 13.
bool Read_Model_Options(Joint_Read &r) {
  FILE *f = r.File;
  // From here on the header version H decides which items exist. V applies to the geometry and
  // would select the wrong items.
  const int h = r.Header_Version;
  Joint_Model &m = *r.Model;
  if (Read_Output_Properties(f, &m.Output) != 0) return false;
  if (!Ints(f, {&m.Component_Method, &m.Partial_Forces_Method, &m.Rotational_Stiffness,
                &m.Additional_Checks, &m.Weld_Check, &m.Calculation_Scope}))
    return false;
  if (h >= 1 && !Ints(f, {&m.Weld_Method, &m.Include_Shear, &m.Stiffener_Check})) return false;
  if (h >= 2 && !Ints(f, {&m.Cut_Section_Check, &m.Section_Method})) return false;
  if (h >= 3 && !Int(f, &m.Column_Web_Panel)) return false;
  // A file without the legacy word has the joint-data version in its place.
  r.Option_Word = r.Version;
  if (h >= 5 && !Int(f, &r.Option_Word)) return false;
  if (h >= 6 && !Int(f, &m.Buckling_Check)) return false;
  if (h >= 7 && !Int(f, &m.Elastic_Shear_Panel)) return false;
  if (h >= 8 && !Int(f, &m.Buckling_Method)) return false;
  if (h >= 9 && !Int(f, &m.Include_Member_Check)) return false;
  if (h >= 10 && !Int(f, &m.Further_Settings)) return false;
  // Must follow the read of Further_Settings, which would otherwise replace the 1 set earlier by
  // the file's own flag.
  if (r.Keep_Settings) m.Further_Settings = 1;
  if (h >= 13 && (!Ints(f, {&m.Uniform_Bolts, &m.Load_Sharing}) || !Bolt(f, &m.Bolt))) return false;
  if (h >= 14) {
    // Two placeholders that are read to stay in step and then dropped.
    int32_t reserved = 0;
    double reserved_real = 0;
    if (!Int(f, &reserved) || !Real(f, &reserved_real)) return false;
  }
  if (h >= 15 && !Int(f, &m.Column_Equilibrium)) return false;
  if (h >= 16 && !Int(f, &m.Show_Graphics)) return false;
  if (h >= 17 && !Int(f, &m.Equilibrium_Check)) return false;
  if (h >= 18 && !Int(f, &m.Neglect_Deviation_Forces)) return false;
  if (h >= 19) {
    // Present from header version 19 on. In a version 19 file it carries the rule edition and
    // replaces the 2005 edition assumed at the start, still ahead of the data check. From version
    // 20 on the edition stands at the front, and this value is ignored.
    int32_t terminator = 0;
    if (!Int(f, &terminator)) return false;
    if (h == 19) {
      m.Rule_Edition = terminator;
      Set_EC3_NAD_Version(m.Rule_Edition);
    }
  }
  // Overrides the flag read near the start of the file: for header versions below 4 the checks are
  // switched on whatever was stored.
  if (h < 4) m.Checks_Enabled = 1;
  if (h < 10) m.Further_Settings = 1;
  if (h < 13) {
    // Files before header version 13 know no joint-wide bolt. The right side's bolt, already read
    // at this point, is taken for the whole joint.
    m.Uniform_Bolts = 1;
    Copy_Bolt_Record(&m.Geometry.Right_Side().Bolt, &m.Bolt);
  }
  return true;
}

// Rule 16: what changed in the weld checks of old files.
void Notify_Weld_Changes(const Joint_Read &r) {
  const Joint_Model &m = *r.Model;
  const int h = r.Header_Version;
  // The middle message requires the weld check to be off, the other two require it on, so it does
  // not appear together with them. A file of header version 11 with the weld check on gets the
  // first and the third.
  if (h <= 11 && m.Weld_Check)
    Message("*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die "
            "Querkräfte\njetzt alleine von den Stegnähten übernommen.");
  if (h <= 13 && m.Partial_Forces_Method && !m.Weld_Check && r.Option_Word != 0)
    Message("*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente "
            "19 wird nicht mehr unterstützt.\nAktivieren Sie bitte den Nachweis der "
            "Schweißnähte.");
  if (h <= 17 && m.Weld_Check)
    Message("*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die "
            "Umlenkkräfte bei nicht rechtwinkligen Verbindungen nicht berücksichtigt.\nJetzt "
            "erfolgt ein zusätzlicher Nachweis, der deaktiviert werden kann (s. weitere "
            "Einstellugen)");
}

// Rule 20: the local weld resistance now concerns every basic component.
void Ask_Local_Weld_Resistance(const Joint_Read &r) {
  Joint_Geometry_Block &g = r.Model->Geometry;
  if (r.Header_Version >= 14 || r.Application == APPLICATION_THERMAL_LAYER ||
      !g.Local_Weld_Resistance || !User_Present())
    return;
  bool affected = false;
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(&g, k)) continue;
    const Connection_Side &s = g.Side[k];
    if (s.Connection_Kind == CONNECTION_END_PLATE) affected = true;
    // A welded connection is affected except in a beam splice whose weld mode is the normal one.
    // End plates count without further condition.
    if (s.Connection_Kind == CONNECTION_WELDED &&
        !(g.Configuration == JOINT_BEAM_SPLICE && s.Weld_Mode == WELD_MODE_NORMAL))
      affected = true;
  }
  if (affected &&
      Question({"Die Option zur Berücksichtigung der lokalen Schweißnahttragfähigkeit betrifft "
                "nun",
                "sämtliche Grundkomponenten. Daher kann es zu einer Erhöhung der Ausnutzung",
                "gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?"}))
    g.Local_Weld_Resistance = 0;
}

// Rules 14 to 20, once everything is read.
void Finish_Read(const Joint_Read &r) {
  Joint_Model &m = *r.Model;
  Joint_Geometry_Block &g = m.Geometry;
  // Fits the variant to the running product: a frame corner needs one and defaults to vertical,
  // while the beam-to-column product has none.
  if (r.Application == APPLICATION_FRAME_CORNER && g.Variant == 0) g.Variant = VARIANT_VERTICAL;
  if (r.Application == APPLICATION_BEAM_COLUMN && g.Variant > 0) g.Variant = 0;
  if (r.Header_Version < 11 && g.Configuration == JOINT_BEAM_TO_COLUMN &&
      g.Right_Side().Edge_E1_Column > 0.1)
    m.Further_Settings = 1;
  // Called before Apply_Application_Options changes the model, so the messages judge the options
  // as read from the file.
  Notify_Weld_Changes(r);
  Apply_Application_Options(&m);
  if (!m.Further_Settings &&
      (g.Right_Side().Connection_Kind == CONNECTION_END_PLATE ||
       g.Left_Side().Connection_Kind == CONNECTION_END_PLATE) &&
      g.Auto_Bolt_Groups && g.Group_Reference == GROUP_REFERENCE_GOVERNING)
    Notice({"Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde "
            "implementiert.",
            "------",
            "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,",
            "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt "
            "wird.",
            "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'",
            "befindet sich in den Registern zur Anschlussbeschreibung."});
  // Raised after the notice above has been decided, so this switch does not suppress it.
  if (g.Configuration == JOINT_T_JOINT && !m.Column_Equilibrium) m.Further_Settings = 1;
  Ask_Local_Weld_Resistance(r);
}

// Everything from the header version on; JOINT_READ_*.
int Read_Items(Joint_Read &r) {
  FILE *f = r.File;
  Joint_Model &m = *r.Model;
  Joint_Geometry_Block &g = m.Geometry;

  int32_t header = 0;
  if (!Int(f, &header)) return JOINT_READ_FAILED;
  // A negative value marks a new joint, not an error. Nothing more is read, and the model gets the
  // state of a new joint.
  if (header < 0) {
    Reset_Joint_Model(&m);
    return JOINT_READ_NEW_JOINT;
  }
  if (!Check_Data_Version(header, JOINT_DATA_HEADER_VERSION, Import_Mode)) return JOINT_READ_FAILED;
  r.Header_Version = header;
  if (header >= 20) {
    if (!Int(f, &m.Rule_Edition)) return JOINT_READ_FAILED;
    Set_EC3_NAD_Version(m.Rule_Edition);
  } else {
    // An older file is of the 2005 rules: publish them, so that the data
    // check does not derive it under the edition of the joint read before.
    // Header version 19 publishes its own edition at the terminator.
    m.Rule_Edition = RULE_EDITION_2005;
    Set_EC3_NAD_Version(m.Rule_Edition);
  }

  int32_t component_set = 0;
  // The component set is read through a signed local because Ints stores into int32_t, while the
  // field is unsigned. The cast keeps all 32 bits: a stored -1 becomes 0xFFFFFFFF.
  if (!Ints(f, {&component_set, &m.Checks_Enabled, &m.Uniform_Steel_Grade}))
    return JOINT_READ_FAILED;
  m.Component_Set = static_cast<uint32_t>(component_set);
  if (Read_Safety_Factor_Record(f, &m.Safety_Factors) != 0 ||
      Read_Steel_Material_Record(f, &m.Material) != 0 || Read_Load_Table(f, &m.Loads) != 0)
    return JOINT_READ_FAILED;

  int32_t version = 0;
  if (!Int(f, &version) || !Check_Data_Version(version, JOINT_DATA_VERSION, Import_Mode))
    return JOINT_READ_FAILED;
  r.Version = version;

  // Sets the geometry defaults that fields missing from older files keep, so it has to precede the
  // first geometry read. Moved further down it would wipe what was read.
  Init_Joint_Geometry(&g);
  if (!Read_Column(r) || Read_Side_Beam_Data(f, &g.Right_Side(), version) != 0)
    return JOINT_READ_FAILED;
  if (!Ints(f, {&g.Configuration, &g.Right_Side().Connection_Kind, &g.Sides}))
    return JOINT_READ_FAILED;
  // Recorded before the import test, so that the caller can still see which kind of joint a
  // refused file contained.
  Last_Stored_Joint_Kind.Configuration = g.Configuration;
  Last_Stored_Joint_Kind.Sides = g.Sides;
  Last_Stored_Joint_Kind.Right_Connection_Kind = g.Right_Side().Connection_Kind;
  if (!Import_Kind_Fits(r)) return JOINT_READ_FAILED;
  if (!Read_Right_Connection(r)) return JOINT_READ_FAILED;
  // Stays -1 if the right side could not be read. Files before version 16 do not store the layer,
  // so the initial value is recorded for them.
  Last_Stored_Joint_Kind.Right_Thermal_Layer = g.Right_Side().Thermal_Layer;

  if (version >= 38) {
    if (!Read_Left_Side(r)) return JOINT_READ_FAILED;
  } else {
    // Files before version 38 describe one side only. Copying it gives the left side usable data,
    // and the copy must come before the rules below, which adjust both sides.
    Copy_Connection_Side(&g.Right_Side(), &g.Left_Side());
  }
  Shift_Intermediate_Stiffeners(r);
  if (version < 48 && g.Configuration == JOINT_T_JOINT && g.Variant == VARIANT_HORIZONTAL)
    g.Right_Side().Rib_Position = RIB_BOTH;
  // Either of these two settings differs from what the plain input offers, so the further settings
  // are switched on. The flag in Joint_Read repeats this after the file's own value has been read.
  if (g.Limit_Bolt_Resistance || !g.T_Stub_Welds) {
    r.Keep_Settings = 1;
    m.Further_Settings = 1;
  }
  // Depends on the left side and on the stiffener data of both sides, so it cannot move ahead of
  // the steps above.
  Clear_Two_Sided_Stiffeners(r);

  if (!Read_Strap_And_Options(r) || !Read_Model_Options(r)) return JOINT_READ_FAILED;
  Finish_Read(r);
  return JOINT_READ_OK;
}

} // namespace

int Read_Side_Beam_Data(FILE *file, Connection_Side *side, int version) {
  if (!file || !side) return 1;
  Connection_Side &s = *side;
  const int v = version;
  // Starting from defaults means that blocks missing from an older version are filled in, and that
  // nothing of an earlier state remains when the read breaks off.
  Init_Side_Beam_Data(side);
  if (!Profile(file, &s.Beam) || !Int(file, &s.Transverse_Stiffeners) ||
      !Reals(file, {&s.Beam_Angle, &s.Haunch_Angle, &s.Haunch_Length, &s.Haunch_Web_Thickness,
                    &s.Haunch_Flange_Width, &s.Haunch_Flange_Thickness, &s.Haunch_Weld}))
    return 1;
  if (v >= 3 && (!Plate(file, &s.Transverse_Stiffener) ||
                 !Reals(file, {&s.Stiffener_Weld_Flange, &s.Stiffener_Weld_Web})))
    return 1;
  if (v >= 9 && !Real(file, &s.Stiffener_Cut_Out)) return 1;
  if (v >= 11 && (!Plate(file, &s.Splice_Plate) || !Int(file, &s.Splice_End_Plate) ||
                  !Reals(file, {&s.Splice_Edge_E2, &s.Splice_Edge_Eo, &s.Splice_Spacing,
                                &s.Splice_Weld_Top, &s.Splice_Weld_Web, &s.Splice_Weld_Bottom})))
    return 1;
  if (v >= 14 && (!Int(file, &s.Haunch_Rolled) || !Real(file, &s.Haunch_Root_Radius))) return 1;
  if (v >= 15) {
    if (!Plate(file, &s.Web_Plate) || !Int(file, &s.Web_Plate_Count) ||
        !Real(file, &s.Web_Plate_Weld))
      return 1;
    if (v >= 29 && v <= 37) {
      // Versions 29 to 37 store one more profile here. It is read into a local and dropped to keep
      // the stream in step.
      Profile_Record ignored;
      if (!Profile(file, &ignored)) return 1;
    }
  }
  if (v >= 39 && !Int(file, &s.Haunch_Both_Sides)) return 1;
  if (v >= 40 && !Plate(file, &s.Diagonal_Stiffener)) return 1;
  if (v >= 48) {
    if (!Int(file, &s.Haunch_Source) || !Profile(file, &s.Haunch_Profile)) return 1;
  } else {
    // Files before version 48 have no haunch profile. Half an IPE 200 gives the field a valid one.
    Init_Profile_Half_IPE200(&s.Haunch_Profile);
  }
  if (v >= 51) {
    if (!Reals(file, {&s.Diagonal_Weld_Flange, &s.Diagonal_Weld_Web}) ||
        !Int(file, &s.Diagonal_Type))
      return 1;
  } else {
    // As with the column, the diagonal stiffener inherits the transverse stiffener's welds, which
    // therefore must be read before.
    s.Diagonal_Type = 0;
    s.Diagonal_Weld_Flange = s.Stiffener_Weld_Flange;
    s.Diagonal_Weld_Web = s.Stiffener_Weld_Web;
  }
  // Files up to version 4 kept an inclined beam without haunch with a haunch
  // angle of 0.
  if (v <= 4 && fabs(s.Beam_Angle) > 0.1 && fabs(s.Haunch_Angle) < 0.1 && s.Haunch_Length < 0.1)
    s.Haunch_Angle = s.Beam_Angle;
  return 0;
}

int Read_Joint_Data(FILE *file, Joint_Model *model) {
  if (!model) return JOINT_READ_FAILED;
  // The zeroed state matters: the head-plate word and Keep_Settings are set only for some files
  // and must read as 0 otherwise.
  Joint_Read r = {};
  // Cleared first, so that a read that fails early does not show the kind of the joint read
  // before.
  Last_Stored_Joint_Kind = {-1, -1, -1, -1};
  r.File = file;
  r.Model = model;
  r.Application = CurOb_Application_Number();
  Init_Joint_Model(model);
  // Has to stand between the initialisation and the read: the initial geometry shows the product's
  // kind of joint, and the read overwrites it.
  r.Cover_Plate_Product = Is_Cover_Plate_Data(model->Geometry) ? 1 : 0;
  const int result = file ? Read_Items(r) : JOINT_READ_FAILED;
  Joint_Geometry_Block &g = model->Geometry;
  const int horizontal =
      g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL ? 1 : 0;
  // Runs after failed reads too, to bring a partly filled model into a consistent state. The null
  // document, detail 0 and messages 0 keep it silent. Its result is dropped because findings about
  // the joint are no read error.
  Check_Joint_Data(&g, horizontal, nullptr, 0, 0);
  return result;
}
