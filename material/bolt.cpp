// The fastener record: tables of sizes, classes and fastener materials,
// defaults, copy, comparison, short texts and the data-file block.
#include "material/bolt.h"

#include <cmath>
#include <cstring>

#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

// Sizes in table order; M14 and M18 follow M36. A_s in cm².
const Bolt_Size_Row Bolt_Size_Tables[BOLT_SIZE_COUNT] = {
    {5, 1, 0, 0, 0, 0.142, 8, 8.63, 1, 10, 3.5, 5.6, 0, 0, 0, 0, 0, 0},
    {6, 1, 0, 0, 0, 0.201, 10, 10.89, 1.6, 12, 4, 6.1, 0, 0, 0, 0, 0, 0},
    {8, 1, 0, 0, 0, 0.366, 13, 14.2, 1.6, 16, 5.3, 7.9, 0, 0, 0, 0, 0, 0},
    {10, 1, 0, 0, 0, 0.58, 16, 18.72, 2, 20, 6.4, 9.5, 0, 0, 0, 0, 0, 0},
    {12, 1, 3, 4, 18, 0.843, 18, 20.88, 2.5, 24, 7.5, 12.2, 22, 23.91, 3, 24, 7.5, 10.8},
    {16, 2, 4, 6, 24, 1.567, 24, 26.17, 3, 30, 10, 15.9, 27, 29.56, 4, 30, 10, 14.8},
    {20, 2, 4, 6, 30, 2.448, 30, 32.95, 3, 37, 12.5, 19, 32, 35.03, 4, 37, 12.5, 18},
    {22, 2, 4, 6, 33, 3.034, 34, 35.72, 3, 39, 14, 20.2, 36, 39.55, 4, 39, 14, 19.4},
    {24, 2, 6, 8, 36, 3.525, 36, 39.55, 4, 44, 15, 22.3, 41, 45.2, 4, 44, 15, 21.5},
    {27, 3, 8, 10, 40.5, 4.594, 41, 45.2, 4, 50, 17, 24.7, 46, 50.85, 5, 50, 17, 23.8},
    {30, 3, 8, 10, 45, 5.606, 46, 50.85, 4, 56, 18.7, 26.4, 50, 55.37, 5, 56, 18.7, 25.6},
    {36, 3, 8, 10, 54, 8.167, 55, 60.74, 5, 66, 22.5, 31.5, 60, 66.44, 6, 66, 22.5, 31},
    {14, 1, 3, 4, 21, 1.154, 22, 23.55, 2.5, 27, 8.8, 14.1, 24, 26.17, 3, 27, 8.8, 12.8},
    {18, 2, 4, 6, 27, 1.925, 27, 29.56, 3, 34, 11.5, 17.5, 30, 32.95, 4, 34, 11.5, 15.8},
};

// Classes 7-9 are stainless and carry no tabulated elongation (-1).
const Bolt_Class_Row Bolt_Class_Tables[BOLT_CLASS_COUNT] = {
    {4.6, "%.1lf", 240, 400, 25},  {4.8, "%.1lf", 320, 400, 14}, {5.6, "%.1lf", 300, 500, 20},
    {5.8, "%.1lf", 400, 500, 10},  {6.8, "%.1lf", 480, 600, 8},  {8.8, "%.1lf", 640, 800, 12},
    {10.9, "%.1lf", 900, 1000, 9}, {50, "%.0lf", 210, 500, -1},  {70, "%.0lf", 450, 700, -1},
    {80, "%.0lf", 600, 800, -1},
};

// The getters below look the names up by row, so the order of the rows matters. The same index
// names a different material in each table: 1 is RSt 38 for a rivet, S235J2 + C450 for a pin and
// B500B for an anchor.
const Fastener_Material_Row Rivet_Material_Table[2] = {{"USt 36", 205, 225, 0},
                                                       {"RSt 38", 330, 370, 0}};
// The second pin name is stored padded to 21 characters and printed so.
const Fastener_Material_Row Pin_Material_Table[2] = {{"Festigkeitsklasse 4.8", 340, 420, 0},
                                                     {"S235J2 + C450        ", 350, 450, 0}};
const Fastener_Material_Row Anchor_Steel_Table[2] = {{"B500A", 500, 525, 25},
                                                     {"B500B", 500, 525, 50}};

// Returns 1 when done and 0 for a null record. The memset has to come first, since it would
// otherwise wipe what the material's own initialisation sets.
int Init_Bolt_Record(Bolt_Record *record) {
  if (!record) return 0;
  memset(record, 0, sizeof(*record));
  Init_Steel_Material_Record(&record->Material);
  return 1;
}

void Set_Bolt_Record_Defaults(Bolt_Record *record) {
  if (!record) return;
  Init_Bolt_Record(record);
  record->Kind = BOLT_KIND_BOLT;
  // Index 6 is the M20 row of the size table, and class index 6 below is 10.9. Both are row
  // numbers, not sizes or grades.
  record->Size_Index = 6;
  record->Class_Index = 6;
  record->Large_Key_Width = 1;
  record->Hole_Type = BOLT_HOLE_NORMAL;
  record->f_b_resin = 150;
  record->d_h = 100;
  record->t_h = 20;
  // Comes last, so that the calculation sees the size, class and hole chosen above.
  Calc_Bolt_Record_Values(record, nullptr, 0);
}

int Copy_Bolt_Record(const Bolt_Record *source, Bolt_Record *destination) {
  if (!source || !destination) return 0;
  // memcpy must not be given overlapping memory, so copying a record onto itself is skipped and
  // still counts as success.
  if (source != destination) memcpy(destination, source, sizeof(*destination));
  return 1;
}

// The tolerance is absolute, whatever the unit: 0.142 and 0.150 count as equal, 20 and 20.02 do
// not. A NaN is near nothing, not even itself.
static int Near(double a, double b) {
  return fabs(a - b) <= 0.01;
}

// Returns 1 for a match and 0 for a difference, the reverse of strcmp. A null on either side is
// also 0, even when both are null.
int Compare_Bolt_Record(const Bolt_Record *a, const Bolt_Record *b) {
  if (!a || !b) return 0;
  if (a->Kind != b->Kind || a->Class_Index != b->Class_Index ||
      a->Friction_Grip != b->Friction_Grip || a->Hole_Type != b->Hole_Type ||
      a->Clearance_2mm != b->Clearance_2mm || a->Large_Key_Width != b->Large_Key_Width ||
      a->Countersunk != b->Countersunk || a->Threaded_Hole != b->Threaded_Hole ||
      a->Size_Index != b->Size_Index || a->Own_Strengths != b->Own_Strengths ||
      a->Non_Standard_Size != b->Non_Standard_Size || a->Replaceable != b->Replaceable ||
      a->Material_Index != b->Material_Index || a->Fitted != b->Fitted ||
      a->Anchor_Plate != b->Anchor_Plate)
    return 0;
  // Reals are compared with a tolerance because the data file holds six decimals; a value such as
  // 1/3 comes back slightly changed and must still match.
  const double pairs[][2] = {
      {a->t_ks, b->t_ks},
      {a->t_ms, b->t_ms},
      {a->d_m, b->d_m},
      {a->Engagement_Length, b->Engagement_Length},
      {a->f_yb, b->f_yb},
      {a->f_ub, b->f_ub},
      {a->Elongation, b->Elongation},
      {a->d, b->d},
      {a->Delta_d, b->Delta_d},
      {a->d0, b->d0},
      {a->A, b->A},
      {a->A_s, b->A_s},
      {a->s, b->s},
      {a->e, b->e},
      {a->t_p, b->t_p},
      {a->d_p, b->d_p},
      {a->t_k, b->t_k},
      {a->t_m, b->t_m},
      {a->f_b_resin, b->f_b_resin},
      {a->Hole_Allowance, b->Hole_Allowance},
      {a->Pin_Diameter, b->Pin_Diameter},
      {a->F_pC_Given, b->F_pC_Given},
      {a->d_h, b->d_h},
      {a->t_h, b->t_h},
  };
  for (const auto &pair : pairs)
    if (!Near(pair[0], pair[1])) return 0;
  return Compare_Steel_Material_Record(&a->Material, &b->Material) ? 1 : 0;
}

// Returns 0 on success and 1 on failure, unlike the initialisation and the copy above. The fields
// stand in the order in which Read_Bolt_Record scans them, with those of later versions appended.
// A new field therefore needs a higher version number and a matching step at the same place in the
// reader.
int Write_Bolt_Record(FILE *file, const Bolt_Record *record) {
  if (!file || !record) return 1;
  const Bolt_Record *r = record;
  if (fprintf(file, " %d\n", BOLT_RECORD_VERSION) < 0) return 1;
  if (fprintf(file,
              " %d %d %d %d %lf %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf "
              "%lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %d %d %lf %d\n",
              r->Kind, r->Class_Index, r->Friction_Grip, r->Hole_Type, r->t_ks, r->Large_Key_Width,
              r->Fitted, r->Size_Index, r->Own_Strengths, r->Non_Standard_Size, r->f_yb, r->f_ub,
              r->d, r->Delta_d, r->d0, r->A, r->A_s, r->s, r->e, r->t_p, r->d_p, r->t_k, r->t_m,
              r->f_b_resin, r->Hole_Allowance, r->Pin_Diameter, r->Replaceable, r->Material_Index,
              r->Countersunk, r->t_ms, r->d_m, r->Elongation, r->F_pC_Given, r->Washers,
              r->Threaded_Hole, r->Engagement_Length, r->Clearance_2mm) < 0)
    return 1;
  if (Write_Steel_Material_Record(file, &r->Material)) return 1;
  if (fprintf(file, " %d %lf %lf %d\n", r->Anchor_Plate, r->d_h, r->t_h, r->Suitability_Tests) < 0)
    return 1;
  // The stream's error flag is sticky, so this also catches a failure left by an earlier write.
  // Buffered data can still fail when the file is flushed or closed.
  return ferror(file) ? 1 : 0;
}

// Returns 0 on success and 1 on failure, when the record may be partly filled. Fields that came
// with versions 2 to 7 keep their previous contents if the block is older, so the caller has to
// initialise the record first.
int Read_Bolt_Record(FILE *file, Bolt_Record *record) {
  if (!file || !record) return 1;
  Bolt_Record *r = record;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, BOLT_RECORD_VERSION, 0)) return 1;
  // These 28 values stand in every version of the block. A smaller count means that the block is
  // cut short or holds something other than a number.
  if (fscanf(file, "%d%d%d%d%lf%d%d%d%d%d %lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%d%d",
             &r->Kind, &r->Class_Index, &r->Friction_Grip, &r->Hole_Type, &r->t_ks,
             &r->Large_Key_Width, &r->Fitted, &r->Size_Index, &r->Own_Strengths,
             &r->Non_Standard_Size, &r->f_yb, &r->f_ub, &r->d, &r->Delta_d, &r->d0, &r->A, &r->A_s,
             &r->s, &r->e, &r->t_p, &r->d_p, &r->t_k, &r->t_m, &r->f_b_resin, &r->Hole_Allowance,
             &r->Pin_Diameter, &r->Replaceable, &r->Material_Index) != 28)
    return 1;
  // The scan accepts "nan" and "inf" as reals, so a full count alone does not make the values
  // usable.
  if (!All_Finite({r->t_ks, r->f_yb, r->f_ub, r->d, r->Delta_d, r->d0, r->A, r->A_s, r->s, r->e,
                   r->t_p, r->d_p, r->t_k, r->t_m, r->f_b_resin, r->Hole_Allowance,
                   r->Pin_Diameter}))
    return 1;
  // The oldest blocks counted sizes from M12: their table held today's rows
  // 4 to 13 (M12 ... M36, M14, M18); another index is no size of it.
  if (version <= 0) {
    // Checked before the shift: with the 14 sizes of today, old indices 0 to 9 pass. Old index 2
    // becomes 6 (M20) and old index 9 becomes 13 (M18).
    if (r->Size_Index < 0 || r->Size_Index > BOLT_SIZE_COUNT - 1 - 4) return 1;
    r->Size_Index += 4;
  }
  // From here on the version is tested before each scan, so that nothing is taken from the stream
  // that an older block does not hold. A version 4 block, for example, goes from F_pC_Given
  // straight to the material.
  if (version >= 2 && (fscanf(file, "%d%lf%lf", &r->Countersunk, &r->t_ms, &r->d_m) != 3 ||
                       !All_Finite({r->t_ms, r->d_m})))
    return 1;
  if (version >= 3 && !Scan_Finite_Real(file, &r->Elongation)) return 1;
  if (version >= 4 && !Scan_Finite_Real(file, &r->F_pC_Given)) return 1;
  if (version >= 5 && fscanf(file, "%d", &r->Washers) != 1) return 1;
  if (version >= 6 && (fscanf(file, "%d%lf", &r->Threaded_Hole, &r->Engagement_Length) != 2 ||
                       !All_Finite({r->Engagement_Length})))
    return 1;
  if (version >= 7 && fscanf(file, "%d", &r->Clearance_2mm) != 1) return 1;
  // The material block lies between the fields of version 7 and those of version 8, so it cannot
  // be read earlier or later.
  if (Read_Steel_Material_Record(file, &r->Material)) return 1;
  if (version >= 8) {
    if (fscanf(file, "%d%lf%lf", &r->Anchor_Plate, &r->d_h, &r->t_h) != 3 ||
        !All_Finite({r->d_h, r->t_h}))
      return 1;
  } else {
    // Older blocks get the same anchor plate dimensions as Set_Bolt_Record_Defaults gives a new
    // record.
    r->Anchor_Plate = 0;
    r->d_h = 100;
    r->t_h = 20;
  }
  if (version >= 9) {
    if (fscanf(file, "%d", &r->Suitability_Tests) != 1) return 1;
  } else {
    r->Suitability_Tests = 0;
  }
  return 0;
}

// The row's own format sets the decimals: index 5 gives "8.8", index 8 gives "70". An index
// outside the table gives an empty text. The buffer is static, so the next call overwrites the
// text; copy it if two classes are needed at once.
const char *Get_Bolt_Class_Text(int class_index) {
  static char text[32];
  text[0] = '\0';
  if (class_index < 0 || class_index >= BOLT_CLASS_COUNT) return text;
  snprintf(text, sizeof(text), Bolt_Class_Tables[class_index].Format,
           Bolt_Class_Tables[class_index].Value);
  return text;
}

// The index follows the table order, not the diameter: 11 gives "M36" and 12 gives "M14". The
// static buffer is separate from that of the class text, so one size and one class can be printed
// together.
const char *Get_Bolt_Size_Text(int size_index) {
  static char text[32];
  text[0] = '\0';
  if (size_index < 0 || size_index >= BOLT_SIZE_COUNT) return text;
  snprintf(text, sizeof(text), "M%.0lf", Bolt_Size_Tables[size_index].d);
  return text;
}

// Expects a table of two rows and a buffer of at least one character. Any index other than 0 or 1
// leaves the text empty. Each caller passes its own static buffer, so a rivet name survives a call
// for a pin name.
static const char *Material_Name(const Fastener_Material_Row *table, int index, char *buffer,
                                 size_t size) {
  buffer[0] = '\0';
  if (index == 0 || index == 1) snprintf(buffer, size, "%s", table[index].Name);
  return buffer;
}

const char *Get_Rivet_Material_Name(int material_index) {
  static char text[32];
  return Material_Name(Rivet_Material_Table, material_index, text, sizeof(text));
}

// The name at index 1 comes back with its trailing blanks, which matters when it is compared or
// joined to other text.
const char *Get_Pin_Material_Name(int material_index) {
  static char text[32];
  return Material_Name(Pin_Material_Table, material_index, text, sizeof(text));
}

const char *Get_Anchor_Steel_Name(int material_index) {
  static char text[32];
  return Material_Name(Anchor_Steel_Table, material_index, text, sizeof(text));
}

// An index outside the table, such as -1, selects the own diameter, which is returned unchanged
// even with plus_one set. Index 6 gives 20, or 21 with plus_one.
double Get_Bolt_Diameter(int size_index, double own_diameter, int plus_one) {
  if (size_index < 0 || size_index >= BOLT_SIZE_COUNT) return own_diameter;
  return Bolt_Size_Tables[size_index].d + (plus_one ? 1.0 : 0.0);
}
