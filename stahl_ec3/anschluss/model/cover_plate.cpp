// Cover-plate sets of a beam splice: clearing, defaults per position,
// copying, comparing and the block of the joint data file.
#include "stahl_ec3/anschluss/model/cover_plate.h"

#include <cmath>
#include <cstring>

#include "zeklib/zekscan.h"

namespace {

// Joint-data versions of the block: none before 29, the chamfered flag
// from 30, the thread flags from 32; 54 is the version this program writes.
const int Version_First = 29;
const int Version_Chamfered = 30;
const int Version_Thread = 32;
const int Version_Current = 54;
const int Version_Unversioned = 9999; // accepted by the joint reader as current

// Lengths that differ by 0.01 mm as written still count as equal; the margin
// absorbs the binary rounding of the decimal values.
int Near(double a, double b) {
  // The tolerance does not chain: 60.00 equals 60.01 and 60.01 equals 60.02, but 60.00 and 60.02
  // differ. A NaN compares unequal to everything, itself included.
  return fabs(a - b) <= 0.01 + 1e-9;
}

// The memset also covers the embedded bolt record, so Init_Bolt_Record has to come after it or its
// result would be wiped.
void Init_Bolt_Group(Cover_Plate_Bolt_Group *group) {
  memset(group, 0, sizeof(*group));
  Init_Bolt_Record(&group->Bolt);
}

// A web group gets 3 x 3 = 9 bolts, a flange half 3 x 1 = 3. With a single bolt line there is no
// spacing across the force, hence p2 = 0 at a flange. Bolt_Thread and the derived e11 and e22 keep
// the zeros from Init_Bolt_Group.
void Set_Bolt_Group_Defaults(Cover_Plate_Bolt_Group *group, int web) {
  Init_Bolt_Group(group);
  Set_Bolt_Record_Defaults(&group->Bolt);
  group->n_1 = 3;
  group->n_2 = web ? 3 : 1;
  group->e1 = 30;
  group->p1 = 60;
  group->e2 = web ? 30 : 50;
  group->p2 = web ? 65 : 0;
}

// Only the three dimensions are written; whatever else the record holds stays as its
// initialisation left it.
void Set_Plate(Plate_Record *plate, double t, double b, double l) {
  plate->t = t;
  plate->b = b;
  plate->l = l;
}

// Returns 1 on success, the reverse of the public readers and writers. On failure *value keeps its
// old content.
int Read_Int(FILE *file, int *value) {
  int read = 0;
  if (fscanf(file, "%d", &read) != 1) return 0;
  *value = read;
  return 1;
}

// One line of a bolt group: n_1, n_2, e1, p1, e2, p2; nothing is stored
// unless all six convert and the lengths are finite.
int Read_Bolt_Group_Line(FILE *file, Cover_Plate_Bolt_Group *group) {
  int n_1 = 0, n_2 = 0;
  double e1 = 0, p1 = 0, e2 = 0, p2 = 0;
  if (fscanf(file, "%d%d%lf%lf%lf%lf", &n_1, &n_2, &e1, &p1, &e2, &p2) != 6) return 0;
  // "%lf" also converts the texts "inf" and "nan", so six successful conversions do not yet prove
  // usable lengths.
  if (!All_Finite({e1, p1, e2, p2})) return 0;
  group->n_1 = n_1;
  group->n_2 = n_2;
  group->e1 = e1;
  group->p1 = p1;
  group->e2 = e2;
  group->p2 = p2;
  return 1;
}

// Returns 1 on success, while Read_Bolt_Record reports failure as nonzero. The order mirrors
// Write_Cover_Plate_Bolt_Group. A failure after the first step leaves the new bolt in the group
// beside the old counts and lengths.
int Read_Bolt_Group(FILE *file, Cover_Plate_Bolt_Group *group, int version) {
  if (Read_Bolt_Record(file, &group->Bolt)) return 0;
  if (!Read_Bolt_Group_Line(file, group)) return 0;
  // Reading the flag from a version 31 file would swallow the next number, which belongs to the
  // right group or is the chamfered flag. For such files Bolt_Thread stays as it was before the
  // call.
  if (version >= Version_Thread && !Read_Int(file, &group->Bolt_Thread)) return 0;
  return 1;
}

} // namespace

// Every position other than the web is judged as a flange half. A 50 x 10 pattern gives 500: taken
// at the web, refused at a flange, where 499 is the most. A zero count passes.
int Cover_Plate_Pattern_Taken(const Cover_Plate_Bolt_Group *group, int position) {
  if (!group || group->n_1 < 0 || group->n_2 < 0) return 0;
  // Both factors are widened before multiplying: 65536 x 65536 would not fit a 32-bit int.
  const long long n = (long long)group->n_1 * (long long)group->n_2;
  return position == COVER_PLATE_WEB ? n <= COVER_PLATE_MAX_GROUP_BOLTS
                                     : n < COVER_PLATE_MAX_HALF_BOLTS;
}

void Init_Cover_Plate_Set(Cover_Plate_Set *set) {
  if (!set) return;
  memset(set, 0, sizeof(*set));
  Init_Plate_Record(&set->Outer_Plate);
  Init_Plate_Record(&set->Inner_Plate);
  Init_Bolt_Group(&set->Left_Bolts);
  Init_Bolt_Group(&set->Right_Bolts);
}

void Set_Cover_Plate_Defaults(Cover_Plate_Set *set, int position) {
  if (!set) return;
  Init_Cover_Plate_Set(set);
  const int web = position == COVER_PLATE_WEB;
  set->Present = 1;
  set->Inner_Plates = 1;
  // The sizes fit the default bolts. Across the web plate 30 + 2 x 65 + 30 = 190; along the force
  // each beam takes 30 + 2 x 60 = 150 of the 400, leaving 100 between the innermost rows.
  Set_Plate(&set->Outer_Plate, 8, web ? 190 : 260, 400);
  Set_Plate(&set->Inner_Plate, 8, 100, 400);
  Set_Bolt_Group_Defaults(&set->Left_Bolts, web);
  Set_Bolt_Group_Defaults(&set->Right_Bolts, web);
}

// Copies member by member, derived e11 and e22 included, so a new member of the struct must be
// added here as well as in the comparison.
void Copy_Cover_Plate_Bolt_Group(const Cover_Plate_Bolt_Group *source,
                                 Cover_Plate_Bolt_Group *target) {
  if (!source || !target || source == target) return;
  Copy_Bolt_Record(&source->Bolt, &target->Bolt);
  target->n_1 = source->n_1;
  target->n_2 = source->n_2;
  target->Bolt_Thread = source->Bolt_Thread;
  target->e1 = source->e1;
  target->p1 = source->p1;
  target->e2 = source->e2;
  target->p2 = source->p2;
  target->e11 = source->e11;
  target->e22 = source->e22;
}

void Copy_Cover_Plate_Set(const Cover_Plate_Set *source, Cover_Plate_Set *target) {
  if (!source || !target || source == target) return;
  target->Present = source->Present;
  target->Inner_Plates = source->Inner_Plates;
  Copy_Plate_Record(&source->Outer_Plate, &target->Outer_Plate);
  Copy_Plate_Record(&source->Inner_Plate, &target->Inner_Plate);
  Copy_Cover_Plate_Bolt_Group(&source->Left_Bolts, &target->Left_Bolts);
  Copy_Cover_Plate_Bolt_Group(&source->Right_Bolts, &target->Right_Bolts);
  target->Chamfered = source->Chamfered;
  target->Outer_Face_Step = source->Outer_Face_Step;
  target->Inner_Face_Step = source->Inner_Face_Step;
  target->w1 = source->w1;
  target->w2 = source->w2;
}

// The derived e11 and e22 count here, so groups with equal inputs still differ if only one has had
// them computed. A null on either side gives 0, even when both are null.
int Compare_Cover_Plate_Bolt_Group(const Cover_Plate_Bolt_Group *a,
                                   const Cover_Plate_Bolt_Group *b) {
  if (!a || !b) return 0;
  if (!Compare_Bolt_Record(&a->Bolt, &b->Bolt)) return 0;
  if (a->n_1 != b->n_1 || a->n_2 != b->n_2 || a->Bolt_Thread != b->Bolt_Thread) return 0;
  return Near(a->e1, b->e1) && Near(a->p1, b->p1) && Near(a->e2, b->e2) && Near(a->p2, b->p2) &&
                 Near(a->e11, b->e11) && Near(a->e22, b->e22)
             ? 1
             : 0;
}

// The set's own derived values are left out, but e11 and e22 still enter through the two group
// comparisons.
int Compare_Cover_Plate_Set(const Cover_Plate_Set *a, const Cover_Plate_Set *b) {
  if (!a || !b) return 0;
  if (a->Present != b->Present || a->Inner_Plates != b->Inner_Plates) return 0;
  if (!Compare_Plate_Record(&a->Outer_Plate, &b->Outer_Plate) ||
      !Compare_Plate_Record(&a->Inner_Plate, &b->Inner_Plate))
    return 0;
  if (!Compare_Cover_Plate_Bolt_Group(&a->Left_Bolts, &b->Left_Bolts) ||
      !Compare_Cover_Plate_Bolt_Group(&a->Right_Bolts, &b->Right_Bolts))
    return 0;
  return a->Chamfered == b->Chamfered ? 1 : 0;
}

// The derived e11 and e22 are not written. "%lf" keeps six decimals, far finer than the 0.01 mm at
// which lengths count as equal.
int Write_Cover_Plate_Bolt_Group(FILE *file, const Cover_Plate_Bolt_Group *group) {
  if (!file || !group) return 1;
  if (Write_Bolt_Record(file, &group->Bolt)) return 1;
  if (fprintf(file, " %d %d %lf %lf %lf %lf\n", group->n_1, group->n_2, group->e1, group->p1,
              group->e2, group->p2) < 0)
    return 1;
  if (fprintf(file, " %d\n", group->Bolt_Thread) < 0) return 1;
  // The stream's error flag is sticky, so this also reports an error left by an earlier write to
  // the same file.
  return ferror(file) ? 1 : 0;
}

// The sequence must match Read_Cover_Plate_Set, since the numbers carry no labels. A set with
// Present = 0 is written in full too, so the block has the same layout either way.
int Write_Cover_Plate_Set(FILE *file, const Cover_Plate_Set *set) {
  if (!file || !set) return 1;
  if (fprintf(file, " %d %d\n", set->Present, set->Inner_Plates) < 0) return 1;
  if (Write_Plate_Record(file, &set->Outer_Plate)) return 1;
  if (Write_Plate_Record(file, &set->Inner_Plate)) return 1;
  if (Write_Cover_Plate_Bolt_Group(file, &set->Left_Bolts)) return 1;
  if (Write_Cover_Plate_Bolt_Group(file, &set->Right_Bolts)) return 1;
  if (fprintf(file, " %d\n", set->Chamfered) < 0) return 1;
  return ferror(file) ? 1 : 0;
}

// Values go straight into the set as they are read, so a failure partway leaves it partly
// overwritten. Derived values are not touched.
int Read_Cover_Plate_Set(FILE *file, Cover_Plate_Set *set, int joint_data_version) {
  if (!file || !set) return 1;
  // Files before version 29 hold no block; a version newer than this
  // program's (up to the unversioned marker) is not understood.
  if (joint_data_version < Version_First) return 1;
  // Versions 54 and 9999 pass, 55 and 9998 are refused. The marker 9999 lies above every flag
  // threshold, so such a block is read with all flags.
  if (joint_data_version > Version_Current && joint_data_version < Version_Unversioned) return 1;
  int present = 0, inner = 0;
  if (fscanf(file, "%d%d", &present, &inner) != 2) return 1;
  set->Present = present;
  set->Inner_Plates = inner;
  if (Read_Plate_Record(file, &set->Outer_Plate)) return 1;
  if (Read_Plate_Record(file, &set->Inner_Plate)) return 1;
  if (!Read_Bolt_Group(file, &set->Left_Bolts, joint_data_version)) return 1;
  if (!Read_Bolt_Group(file, &set->Right_Bolts, joint_data_version)) return 1;
  // A version 29 block ends before this flag, and Chamfered then keeps the value it had before the
  // call.
  if (joint_data_version >= Version_Chamfered && !Read_Int(file, &set->Chamfered)) return 1;
  return 0;
}
