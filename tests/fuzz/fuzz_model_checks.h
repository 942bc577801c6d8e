// What a reader of a joint or bracket data file must leave on every result:
// counts within their arrays, terminated texts, finite derived values and a
// load table its consumers can walk. Shared by the harnesses that read whole
// joints and brackets.
#ifndef TESTS_FUZZ_FUZZ_MODEL_CHECKS_H
#define TESTS_FUZZ_FUZZ_MODEL_CHECKS_H

#include <cmath>

#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/konsole/konsole.h"
#include "tests/fuzz/fuzz_common.h"

// Walks a finished joint or bracket record from the outside in and ends the run through FUZZ_CHECK
// at the first rule that does not hold. The joint and bracket checks hand nested profiles,
// materials and load tables to the smaller checks, which read the records by reference and change
// nothing. Counts are tested before the loops that use them, so a bad count is reported instead of
// being followed past an array.
inline void Fuzz_Check_Material(const Steel_Material_Record &material) {
  FUZZ_CHECK(Fuzz_Terminated(material.name, sizeof material.name), "material name");
}

inline void Fuzz_Check_Profile(const Profile_Record &profile) {
  FUZZ_CHECK(Fuzz_Terminated(profile.name, sizeof profile.name), "profile name");
  Fuzz_Check_Material(profile.material);
}

// One Count serves all three arrays: with Count 3, entries 0 to 2 of each must have a terminated
// name and finite values, whichever Reference_Kind is set. An empty table fails, since at least
// one combination is required.
inline void Fuzz_Check_Load_Table(const Load_Table &table) {
  FUZZ_CHECK(table.Count >= 1 && table.Count <= LOAD_COUNT_MAX, "load count out of range");
  FUZZ_CHECK(table.Reference_Kind >= LOAD_KIND_CUT_AXES &&
                 table.Reference_Kind <= LOAD_KIND_CUT_STATICS,
             "load kind out of range");
  for (const Load_Combination *array : {table.Cut_Axes, table.Node, table.Cut_Normal}) {
    FUZZ_CHECK(array != nullptr, "load array missing");
    for (int i = 0; i < table.Count; i++) {
      FUZZ_CHECK(Fuzz_Terminated(array[i].Name, sizeof array[i].Name), "load name");
      for (double value : array[i].Values) FUZZ_CHECK(std::isfinite(value), "load value");
    }
  }
}

// The joint harness calls this before it looks at the read result, so a failed read must also
// leave a model that passes, load table included.
inline void Fuzz_Check_Joint_Model(const Joint_Model &model) {
  const Joint_Geometry_Block &g = model.Geometry;
  Fuzz_Check_Material(model.Material);
  Fuzz_Check_Material(model.Bolt.Material);
  Fuzz_Check_Profile(g.Column.Profile);
  for (const Plate_Record *plate :
       {&g.Column.Web_Plate, &g.Column.Transverse_Stiffener, &g.Column.Diagonal_Stiffener,
        &g.Intermediate_Plate, &g.Tension_Plate})
    Fuzz_Check_Material(plate->material);
  Fuzz_Check_Material(g.Strap_Bolt.Material);
  FUZZ_CHECK(g.Strap_Row_Count >= 0 && g.Strap_Row_Count <= JOINT_MAX_STRAP_ROWS,
             "strap row count out of range");
  // Every side is checked, whatever the joint's configuration. A row count of 0 passes, and so
  // does JOINT_MAX_ROWS itself, being a count and not an index.
  for (const Connection_Side &side : g.Side) {
    FUZZ_CHECK(side.Row_Count >= 0 && side.Row_Count <= JOINT_MAX_ROWS, "row count out of range");
    for (const Profile_Record *profile : {&side.Beam, &side.Haunch_Profile, &side.Angle})
      Fuzz_Check_Profile(*profile);
    for (const Plate_Record *plate :
         {&side.Web_Plate, &side.Transverse_Stiffener, &side.Diagonal_Stiffener, &side.Splice_Plate,
          &side.Filler_Plate, &side.End_Plate, &side.Thermal_Layer_Plate, &side.Rib_Plate})
      Fuzz_Check_Material(plate->material);
    Fuzz_Check_Material(side.Bolt.Material);
    Fuzz_Check_Material(side.Flange_Bolt.Material);
  }
  Fuzz_Check_Load_Table(model.Loads);
}

// The caller sets the lower limit: a count of 1 passes for the main loads (minimum 1) but ends the
// run for the fatigue loads (minimum 2).
inline void Fuzz_Check_Bracket_Loads(const Bracket_Load_Combination *rows, int count, int minimum) {
  FUZZ_CHECK(rows != nullptr, "load table missing");
  FUZZ_CHECK(count >= minimum && count <= BRACKET_LOAD_COUNT_MAX, "load count out of range");
  for (int i = 0; i < count; i++) {
    FUZZ_CHECK(Fuzz_Terminated(rows[i].Name, sizeof rows[i].Name), "load name");
    for (double value : rows[i].Values) FUZZ_CHECK(std::isfinite(value), "load value");
  }
}

inline void Fuzz_Check_Bracket_Record(const Bracket_Record &r) {
  Fuzz_Check_Bracket_Loads(r.Main_Loads, r.Main_Count, 1);
  Fuzz_Check_Bracket_Loads(r.Fatigue_Loads, r.Fatigue_Count, 2);
  const Bracket_Geometry &g = r.Geometry;
  Fuzz_Check_Profile(g.Column.Profile);
  for (const Bracket_Side &s : g.Side) {
    FUZZ_CHECK(s.Row_Count >= 0 && s.Row_Count <= BRACKET_MAX_ROWS, "row count out of range");
    for (const Profile_Record *p :
         {&s.Profile, &s.Haunch_Profile, &s.Cut_Section, &s.Load_Beam_Profile})
      Fuzz_Check_Profile(*p);
    // Rejects NaN and infinity only; zero and negative values pass.
    for (double v : {s.Cut_Section.h, s.Cut_Section.t_fu, s.Cut_Section.t_fo, s.End_Plate.l, s.e_u,
                     s.Delta_a, s.Axis_Inclination})
      FUZZ_CHECK(std::isfinite(v), "derived value not finite");
  }
}

#endif
