// The bracket record's family: initial state, the derivation after every
// read, the copies and the two load tables the record owns.
#include "stahl_ec3/konsole/konsole.h"

#include <cstring>
#include <initializer_list>

#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"

// Gives a bracket record its defaults, keeps its heap tables consistent and spreads the common
// steel grade over its parts. A record passes through Init_Bracket_Record first, is then filled,
// and goes through Derive_Bracket_Data before its part materials are used; Free_Bracket_Record
// releases what it owns. The copies first reset their destination and then go field by field,
// handing nested profiles, plates, welds and bolts to their own copy functions. Each load table is
// a pointer with a row count beside it, and both must change together. Derivation also sets the
// NAD version through a call that takes no record, so it reaches beyond the record.
int Bracket_Product_Flag = 0;
// Static storage starts zeroed, so the table and result pointers are null before the first
// Init_Bracket_Record, which frees whatever non-null pointers it finds.
Bracket_Record Current_Bracket_Record;

namespace {

// The memset must come first, since it would wipe the defaults that the nested init calls set
// afterwards. Row_Count is the one plain number here that does not stay 0.
void Init_Side(Bracket_Side *side) {
  // Profiles and plates hold their own defaults; every number is 0.
  memset(side, 0, sizeof *side);
  Init_Bracket_Side_Profile_Part(side);
  Init_Profile_Record(&side->Load_Beam_Profile);
  for (Plate_Record *plate : {&side->Filler_Plate, &side->End_Plate, &side->Rib_Plate})
    Init_Plate_Record(plate);
  for (Weld_Record &weld : side->Welds) Init_Weld_Record(&weld);
  Init_Bolt_Record(&side->Bolts);
  side->Row_Count = 1;
}

// An unnamed row carries a single blank as its name, not an empty string; a test for unnamed rows
// has to allow for that.
void Blank_Rows(Bracket_Load_Combination *rows, int count) {
  for (int i = 0; i < count; i++) {
    memset(&rows[i], 0, sizeof rows[i]);
    strcpy(rows[i].Name, " ");
  }
}

// Returns a table the caller owns and must release through Free_Table. The code after the null
// check relies on Abort_Out_Of_Memory not returning. Callers raise count to at least 1 beforehand.
Bracket_Load_Combination *New_Rows(int count) {
  void *rows =
      Zek_Calloc(__FILE__, __LINE__, "bracket loads", count, sizeof(Bracket_Load_Combination));
  if (!rows) Abort_Out_Of_Memory();
  Bracket_Load_Combination *table = static_cast<Bracket_Load_Combination *>(rows);
  Blank_Rows(table, count);
  return table;
}

// Takes the address of the pointer so that it can be nulled, which makes a second call on the same
// table harmless. The row count is not reachable from here, so each caller has to reset it.
void Free_Table(Bracket_Load_Combination **table) {
  if (*table) Zek_Free(__FILE__, __LINE__, "bracket loads", *table);
  *table = nullptr;
}

// Pointer, count and extremes are cleared together, so no extremes outlive the rows they were
// taken from.
void Free_Results(Bracket_Record *record) {
  if (record->Results) Zek_Free(__FILE__, __LINE__, "bracket results", record->Results);
  record->Results = nullptr;
  record->Result_Count = 0;
  memset(&record->Extremes, 0, sizeof record->Extremes);
}

// The material of the common grade for one part of the given thickness.
void Give_Material(const Steel_Material_Record &material, Steel_Material_Record *part, double t) {
  Copy_Steel_Material_For_Thickness(&material, part, t);
}

// Expects destination rows fresh from New_Rows: values that are not copied stay 0 there. Both
// tables need at least count rows.
void Copy_Rows(const Bracket_Load_Combination *source, Bracket_Load_Combination *destination,
               int count, int with_column) {
  for (int i = 0; i < count; i++) {
    memcpy(destination[i].Name, source[i].Name, sizeof destination[i].Name);
    // Guarantees termination even if the source name fills its whole buffer; such a name loses its
    // last character.
    destination[i].Name[BRACKET_LOAD_NAME_SIZE - 1] = '\0';
    for (int s = 0; s < BRACKET_SIDE_COUNT; s++)
      for (int v = BRACKET_LOAD_N; v <= BRACKET_LOAD_V; v++) {
        // Each side has its own block of BRACKET_LOAD_SIDE_STRIDE values. Side 0 uses the indices
        // N to V directly, side 1 the same indices plus one stride.
        const int k = s * BRACKET_LOAD_SIDE_STRIDE + v;
        destination[i].Values[k] = source[i].Values[k];
      }
    if (with_column)
      for (int v = BRACKET_LOAD_COLUMN_LOWER; v < BRACKET_LOAD_VALUE_COUNT; v++)
        destination[i].Values[v] = source[i].Values[v];
  }
}

} // namespace

// The record is not zeroed as a whole, so its load and result pointers must already be null or
// point to owned memory: the allocation and Free_Results below release them. Input_Kind and
// Reference_Axis get their 0 inside Alloc_Bracket_Load_Table.
void Init_Bracket_Record(Bracket_Record *record) {
  record->Rule_Edition = 0;
  Init_Safety_Factor_Record(&record->Safety);
  // Set between the two calls: after the init, which could otherwise overwrite it, and before the
  // update, so that the factors are updated with the flag in place.
  record->Safety.Standardised = 1;
  Update_Safety_Factor_Record(&record->Safety);
  record->Common_Material = 1;
  Reset_Steel_Material_Record(&record->Material);
  // The array size ties the list to BRACKET_OPTION_COUNT: too many entries do not compile, while
  // an option added without an entry starts at 0.
  const int32_t options[BRACKET_OPTION_COUNT] = {1, 1, 0, 1, 0, 1, 0, 0};
  memcpy(record->Options, options, sizeof options);
  Init_Bracket_Geometry(&record->Geometry);
  Alloc_Bracket_Load_Table(record, 1, 0);
  Alloc_Bracket_Load_Table(record, 2, 1);
  Free_Results(record);
  Init_Output_Properties(&record->Output);
}

void Reset_Bracket_Record(Bracket_Record *record) {
  if (record) Init_Bracket_Record(record);
}

// Releases what the record owns, not the record itself, and leaves geometry and material
// untouched. With pointers nulled and counts at 0, the record can be freed again or given new
// tables.
void Free_Bracket_Record(Bracket_Record *record) {
  if (!record) return;
  Free_Table(&record->Main_Loads);
  Free_Table(&record->Fatigue_Loads);
  record->Main_Count = 0;
  record->Fatigue_Count = 0;
  Free_Results(record);
  Init_Output_Properties(&record->Output);
}

void Init_Bracket_Geometry(Bracket_Geometry *g) {
  memset(g, 0, sizeof *g);
  Init_Bracket_Column_Part(&g->Column);
  for (Bracket_Side &side : g->Side) Init_Side(&side);
  // These four switches start on, unlike the remaining flags, and so must be set after the memset.
  g->Check_Bolt_Spacing = 1;
  g->Local_Weld_Resistance = 1;
  g->Web_Plate_Weld_Option = 1;
  g->Local_Shear_Resistance = 1;
}

void Reset_Bracket_Geometry(Bracket_Geometry *geometry) {
  if (geometry) Init_Bracket_Geometry(geometry);
}

void Init_Bracket_Column_Part(Bracket_Column_Part *c) {
  if (!c) return;
  memset(c, 0, sizeof *c);
  Init_Profile_Record(&c->Profile);
  Init_Plate_Record(&c->Web_Plate);
  Init_Plate_Record(&c->Stiffener);
}

// Resets only the profile, haunch and stiffener fields and leaves welds, bolts, plates of the
// connection and load beam as they are. There is no memset here, so a new field of this group
// needs its own line.
void Init_Bracket_Side_Profile_Part(Bracket_Side *side) {
  if (!side) return;
  Init_Profile_Record(&side->Profile);
  side->L_v = side->alpha_b = side->alpha_v = 0.0;
  side->t_w_v = side->b_f_v = side->t_f_v = side->a_v = side->r_v = 0.0;
  side->Haunch_Rolled = 0;
  side->Stiffeners = 0;
  Init_Plate_Record(&side->Stiffener);
  side->c_st = side->a_st_f = side->a_st_w = 0.0;
  side->Haunch_From_Profile = 0;
  Init_Profile_Record(&side->Haunch_Profile);
  side->Inclined = side->Haunched = side->Stiffener_Full_Height = 0;
  side->Axis_Inclination = 0.0;
  Init_Profile_Record(&side->Cut_Section);
}

void Derive_Bracket_Data(Bracket_Record *record) {
  Set_EC3_NAD_Version(record->Rule_Edition);
  Update_Safety_Factor_Record(&record->Safety);
  Bracket_Geometry &g = record->Geometry;
  // Without the product flag a haunch cannot be taken from a profile, so the choice is withdrawn
  // on both sides, including one that is not present.
  if (Bracket_Product_Flag == 0)
    for (Bracket_Side &side : g.Side) side.Haunch_From_Profile = 0;
  if (record->Common_Material) {
    Bracket_Column_Part &c = g.Column;
    double t = c.Web_Plate.t;
    // Without a web plate thickness the column web's thickness selects the plate material: with
    // Web_Plate.t = 0 and t_w = 8, the material is taken for 8.
    if (t < 0.001) t = c.Profile.t_w;
    Steel_Material_Record &m = record->Material;
    // Must run before the copies below, which all start from this common material.
    Calc_Steel_Material_Design_Values(&m, 0.0, nullptr, 0, "");
    Give_Material(m, &c.Profile.material, Get_Profile_Max_Thickness(&c.Profile));
    Give_Material(m, &c.Web_Plate.material, t);
    Give_Material(m, &c.Stiffener.material, c.Stiffener.t);
    for (int k = 0; k < BRACKET_SIDE_COUNT; k++) {
      // For a mode other than BOTH, the two comparisons must agree: RIGHT accepts only k ==
      // BRACKET_RIGHT, and any further mode accepts only the other side. The side left out keeps
      // the materials it had.
      const int present = g.Sides_Mode == BRACKET_SIDES_BOTH ||
                          (k == BRACKET_RIGHT) == (g.Sides_Mode == BRACKET_SIDES_RIGHT);
      if (!present) continue;
      Bracket_Side &s = g.Side[k];
      Give_Material(m, &s.Profile.material, Get_Profile_Max_Thickness(&s.Profile));
      for (Plate_Record *plate : {&s.Stiffener, &s.Filler_Plate, &s.End_Plate})
        Give_Material(m, &plate->material, plate->t);
    }
  }
  // Notes in the geometry which settings it was derived with; Copy_Bracket_Geometry carries both
  // values along.
  g.Derived_Common_Material = record->Common_Material;
  g.Derived_Input_Kind = record->Input_Kind;
}

// Source and destination must be different objects, because the destination is reset before
// anything is read. A field added to the geometry needs a line here, or copies silently keep its
// initial value.
void Copy_Bracket_Geometry(const Bracket_Geometry *source, Bracket_Geometry *destination) {
  Init_Bracket_Geometry(destination);
  destination->Sides_Mode = source->Sides_Mode;
  destination->System_Offset = source->System_Offset;
  const Bracket_Column_Part &c = source->Column;
  Bracket_Column_Part &d = destination->Column;
  Copy_Profile_Record(&c.Profile, &d.Profile);
  d.Web_Plate_Count = c.Web_Plate_Count;
  Copy_Plate_Record(&c.Web_Plate, &d.Web_Plate);
  d.a_s = c.a_s;
  d.Stiffeners = c.Stiffeners;
  d.Additional_Stiffeners = c.Additional_Stiffeners;
  Copy_Plate_Record(&c.Stiffener, &d.Stiffener);
  d.c_st = c.c_st;
  d.a_st_f = c.a_st_f;
  d.a_st_w = c.a_st_w;
  d.Stiffener_Full_Height = c.Stiffener_Full_Height;
  d.Stiffener_Word = c.Stiffener_Word;
  d.d_st = c.d_st;
  d.Stiffener_Level = c.Stiffener_Level;
  d.d_sto = c.d_sto;
  d.d_stu = c.d_stu;
  for (int k = 0; k < BRACKET_SIDE_COUNT; k++)
    Copy_Bracket_Side(&source->Side[k], &destination->Side[k]);
  destination->Check_Bolt_Spacing = source->Check_Bolt_Spacing;
  destination->Local_Weld_Resistance = source->Local_Weld_Resistance;
  destination->Web_Plate_Weld_Option = source->Web_Plate_Weld_Option;
  destination->Local_Shear_Resistance = source->Local_Shear_Resistance;
  destination->Fatigue_Concept = source->Fatigue_Concept;
  destination->Fatigue_Consequence = source->Fatigue_Consequence;
  destination->Fatigue_Factor_From_Concept = source->Fatigue_Factor_From_Concept;
  destination->gamma_Mf = source->gamma_Mf;
  destination->Mean_Stress = source->Mean_Stress;
  destination->Derived_Common_Material = source->Derived_Common_Material;
  destination->Derived_Input_Kind = source->Derived_Input_Kind;
}

// Resets the destination first, so the two sides must not be the same object. Neither pointer is
// checked; Copy_Bracket_Side_Data is the entry that tolerates null.
void Copy_Bracket_Side(const Bracket_Side *s, Bracket_Side *d) {
  Init_Side(d);
  Copy_Profile_Record(&s->Profile, &d->Profile);
  d->L_v = s->L_v;
  d->alpha_b = s->alpha_b;
  d->alpha_v = s->alpha_v;
  d->t_w_v = s->t_w_v;
  d->b_f_v = s->b_f_v;
  d->t_f_v = s->t_f_v;
  d->a_v = s->a_v;
  d->r_v = s->r_v;
  d->Haunch_Rolled = s->Haunch_Rolled;
  d->Stiffeners = s->Stiffeners;
  Copy_Plate_Record(&s->Stiffener, &d->Stiffener);
  d->c_st = s->c_st;
  d->a_st_f = s->a_st_f;
  d->a_st_w = s->a_st_w;
  d->Haunch_From_Profile = s->Haunch_From_Profile;
  Copy_Profile_Record(&s->Haunch_Profile, &d->Haunch_Profile);
  d->Inclined = s->Inclined;
  d->Haunched = s->Haunched;
  d->Stiffener_Full_Height = s->Stiffener_Full_Height;
  d->Axis_Inclination = s->Axis_Inclination;
  Copy_Profile_Record(&s->Cut_Section, &d->Cut_Section);
  d->Connection_Kind = s->Connection_Kind;
  for (int w = 0; w < BRACKET_WELD_COUNT; w++) Copy_Weld_Record(&s->Welds[w], &d->Welds[w]);
  d->Contact_Share = s->Contact_Share;
  Copy_Bolt_Record(&s->Bolts, &d->Bolts);
  d->Shear_Plane = s->Shear_Plane;
  d->Slip_Class = s->Slip_Class;
  d->Preload = s->Preload;
  d->Filler = s->Filler;
  Copy_Plate_Record(&s->Filler_Plate, &d->Filler_Plate);
  Copy_Plate_Record(&s->End_Plate, &d->End_Plate);
  d->h_p_o = s->h_p_o;
  d->h_p_u = s->h_p_u;
  d->e_2 = s->e_2;
  d->e_o = s->e_o;
  d->Row_Count = s->Row_Count;
  // Copies the whole array, independent of Row_Count, so entries beyond the current rows survive
  // too.
  memcpy(d->p, s->p, sizeof d->p);
  d->Rib = s->Rib;
  Copy_Plate_Record(&s->Rib_Plate, &d->Rib_Plate);
  d->a_R = s->a_R;
  d->Delta_a = s->Delta_a;
  d->Delta_h = s->Delta_h;
  d->Load_Beam = s->Load_Beam;
  Copy_Profile_Record(&s->Load_Beam_Profile, &d->Load_Beam_Profile);
  d->Load_Ribs = s->Load_Ribs;
  d->s_s = s->s_s;
  d->lambda_sigma = s->lambda_sigma;
  d->lambda_tau = s->lambda_tau;
  d->e_u = s->e_u;
}

void Copy_Bracket_Side_Data(const Bracket_Side *source, Bracket_Side *destination) {
  if (source && destination) Copy_Bracket_Side(source, destination);
}

// Replaces the table by blank rows; earlier loads are lost, and Input_Kind and Reference_Axis
// return to 0 for either table. Table 0 is the main one, any other value means fatigue.
void Alloc_Bracket_Load_Table(Bracket_Record *record, int count, int table) {
  if (!record) return;
  record->Input_Kind = 0;
  record->Reference_Axis = 0;
  // The main table has at least one row and the fatigue table at least two: a count of 0 gives 1
  // and 2 rows respectively.
  const int minimum = table == 0 ? 1 : 2;
  if (count < minimum) count = minimum;
  Bracket_Load_Combination **rows = table == 0 ? &record->Main_Loads : &record->Fatigue_Loads;
  Free_Table(rows);
  *rows = New_Rows(count);
  (table == 0 ? record->Main_Count : record->Fatigue_Count) = count;
}

// The records must differ, since the destination's tables are freed before the source rows are
// read. Input_Kind and Reference_Axis are set to 0, not taken over, and results are not copied.
void Copy_Bracket_Loads(const Bracket_Record *source, Bracket_Record *destination) {
  if (!source || !destination) return;
  destination->Input_Kind = 0;
  destination->Reference_Axis = 0;
  for (int table = 0; table < 2; table++) {
    const int count = table == 0 ? source->Main_Count : source->Fatigue_Count;
    const Bracket_Load_Combination *from = table == 0 ? source->Main_Loads : source->Fatigue_Loads;
    // An empty source table still yields one blank row, so the destination pointer is never null
    // afterwards.
    const int rows = count < 1 ? 1 : count;
    Bracket_Load_Combination **to =
        table == 0 ? &destination->Main_Loads : &destination->Fatigue_Loads;
    Free_Table(to);
    *to = New_Rows(rows);
    (table == 0 ? destination->Main_Count : destination->Fatigue_Count) = rows;
    // Column values are copied for the main table only; in fatigue rows they stay 0.
    if (from && count > 0) Copy_Rows(from, *to, count, table == 0);
  }
}
