// Legacy national-annex list and the ACTIV_NAD_EC2 block of old joint data
// files: the inline parameters are matched against the sets known then.
#include "nad/nad_legacy.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "nad/nad_ec0.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"
#include "zeklib/zektext.h"

// Keeps a doubly linked list of annex sets and picks the active one. The list is built on first
// use: a node with standard values, then a node per "#NAD" entry of the list file. An inline block
// of a joint data file is read into a new last node and compared with the nodes before it; on a
// match the new node goes away again and the known one becomes active. The list functions share
// Legacy_NADs, which owns the nodes, so a name taken from it is valid as long as its node.
enum { LEGACY_LINE_SIZE = 201, LEGACY_PATH_SIZE = 4096, LEGACY_WORD_SIZE = 100 };

static const double LEGACY_TOLERANCE = 0.0001;

Legacy_NAD_List Legacy_NADs = {nullptr, nullptr, 0, nullptr, 0};

// A new node with the standard values, appended to the list; null when no
// memory is left.
static Legacy_NAD *Append_Legacy_NAD(int code, int kind, const char *name) {
  Legacy_NAD *node = static_cast<Legacy_NAD *>(
      Zek_Calloc(__FILE__, __LINE__, "Legacy_NAD", 1, sizeof(Legacy_NAD)));
  if (!node) return nullptr;
  node->code = code;
  node->kind = kind;
  strncpy(node->name, name, LEGACY_NAD_NAME_SIZE - 1);
  Init_NAD_EC2_Standard(&node->ec2);
  Init_NAD_EC3_Standard(&node->ec3);
  Init_NAD_EC5_Standard(&node->ec5);
  NAD_EC0_Record ec0;
  Init_NAD_EC0_Standard(&ec0);
  memcpy(node->gamma_F, ec0.value + NAD_EC0_BUILDING_GAMMA, sizeof node->gamma_F);
  // The EN 1990 record steps by four reals per category, of which the first three are taken:
  // category 2 copies the reals 8 to 10 behind NAD_EC0_BUILDING_PSI to psi[6] to psi[8].
  for (int category = 0; category < 12; category++)
    for (int k = 0; k < 3; k++)
      node->psi[3 * category + k] = ec0.value[NAD_EC0_BUILDING_PSI + 4 * category + k];
  node->prev = Legacy_NADs.last;
  if (Legacy_NADs.last)
    Legacy_NADs.last->next = node;
  else
    Legacy_NADs.first = node;
  Legacy_NADs.last = node;
  Legacy_NADs.count++;
  return node;
}

// Unlinks and frees the node; an end of the list moves to the neighbour, or to null when the node
// was alone. An active pointer to it is cleared, so that it does not point to freed memory.
static void Remove_Legacy_NAD(Legacy_NAD *node) {
  if (node->prev)
    node->prev->next = node->next;
  else
    Legacy_NADs.first = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    Legacy_NADs.last = node->prev;
  Legacy_NADs.count--;
  if (Legacy_NADs.active == node) Legacy_NADs.active = nullptr;
  Zek_Free(__FILE__, __LINE__, "Legacy_NAD", node);
}

// The EN 1990 part: "Lastfaktoren", version, 7 pairs, 21 further pairs from
// version 1 on, 12 triples. Another word is left in the file for the caller.
static void Read_Legacy_EC0_Part(FILE *file, Legacy_NAD *node) {
  // The position is kept because the word may be the "#NAD" of the next entry; without going back,
  // the line search in Read_Legacy_List_File would miss that entry.
  long start = ftell(file);
  char word[LEGACY_WORD_SIZE];
  if (fscanf(file, "%99s", word) != 1) return;
  if (strcmp(word, "Lastfaktoren") != 0) {
    if (start >= 0) fseek(file, start, SEEK_SET);
    return;
  }
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return;
  // Version 0 gives 14 reals and leaves gamma_F[14] to gamma_F[55] at their standard values; from
  // version 1 on 56 reals fill the array exactly. Values read before a failure stay in the node.
  int pairs = version > 0 ? 28 : 7;
  // A factor that is not a finite number ends the part like one that cannot
  // be read (a nan would compare equal to every set).
  for (int i = 0; i < 2 * pairs; i++)
    if (!Scan_Finite_Real(file, &node->gamma_F[i])) return;
  for (int i = 0; i < LEGACY_NAD_PSI_COUNT; i++)
    if (!Scan_Finite_Real(file, &node->psi[i])) return;
}

// The parts follow each other without key lines, so each reader starts where the one before it
// stopped and the order of the calls is that of the file.
static void Read_Legacy_Blocks(FILE *file, Legacy_NAD *node) {
  Read_NAD_EC2_Record(file, &node->ec2);
  Read_NAD_EC3_Record(file, &node->ec3, 0);
  Read_NAD_EC5_Record(file, &node->ec5, 0);
  Read_Legacy_EC0_Part(file, node);
}

static void Read_Legacy_List_File(void) {
  const char *dram = getenv("DRAM");
  if (!dram) return;
  char path[LEGACY_PATH_SIZE];
  int n = snprintf(path, sizeof path, "%s\\NADs-EC2.DEF", dram);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return;
  FILE *file = Open_Zek_Input_File(path, "r");
  if (!file) return;
  char line[LEGACY_LINE_SIZE];
  for (;;) {
    // Taken before the line is read, since the entry's data may begin on that line: for a line at
    // offset 200 reading goes on at 204, right behind "#NAD".
    long start = ftell(file);
    if (!Read_Bounded_Line(file, line, sizeof line)) break;
    if (strncmp(line, "#NAD", 4) != 0) continue;
    // Code and name follow "#NAD" on its line or on the next ones.
    if (start < 0 || fseek(file, start + 4, SEEK_SET) != 0) break;
    // The node joins the list before its data is read, so an entry that breaks off stays listed,
    // with standard values for the rest.
    Legacy_NAD *node = Append_Legacy_NAD(0, LEGACY_NAD_KIND_LIST, "");
    if (!node) break;
    if (fscanf(file, " %d", &node->code) != 1) node->code = 0;
    char name[LEGACY_WORD_SIZE];
    Read_Guillemet_Text(file, name);
    name[25] = '\0';
    strcpy(node->name, name);
    Read_Legacy_Blocks(file, node);
  }
  fclose(file);
}

// Appends without clearing, so it must start from an empty list; the callers here test loaded
// first. Without a node of code 18 the first node becomes active, yet the result is null. loaded
// is set even if the list file cannot be opened, so it is not tried again at each use.
Legacy_NAD *Read_Legacy_NAD_List(void) {
  Legacy_NAD *first =
      Append_Legacy_NAD(LEGACY_NAD_CODE_STANDARD, LEGACY_NAD_KIND_FIRST, "EC-Standardparameter");
  if (first) Read_Legacy_List_File();
  Legacy_NAD *germany = nullptr;
  for (Legacy_NAD *node = Legacy_NADs.first; node; node = node->next)
    if (node->code == LEGACY_NAD_CODE_GERMANY) {
      germany = node;
      break;
    }
  Legacy_NADs.active = germany ? germany : Legacy_NADs.first;
  Legacy_NADs.loaded = 1;
  return germany;
}

int Read_ACTIV_NAD_EC2(FILE *file) {
  if (!Legacy_NADs.loaded) Read_Legacy_NAD_List();
  if (!file || !Find_Key_Line("ACTIV_NAD_EC2", file, nullptr)) return 0;
  return Read_Legacy_NAD_Block(file);
}

static int Legacy_EC0_Equal(const Legacy_NAD *a, const Legacy_NAD *b) {
  for (int i = 0; i < LEGACY_NAD_GAMMA_COUNT; i++)
    if (fabs(a->gamma_F[i] - b->gamma_F[i]) > LEGACY_TOLERANCE) return 0;
  for (int i = 0; i < LEGACY_NAD_PSI_COUNT; i++)
    if (fabs(a->psi[i] - b->psi[i]) > LEGACY_TOLERANCE) return 0;
  return 1;
}

// A match needs all four parts equal, or a nonzero variant on both sides in the same record. The
// second rule ignores the values: ec2.variant 1 and 2 match although Compare_NAD_EC2_Record
// reports a difference.
static int Legacy_NAD_Matches(const Legacy_NAD *node, const Legacy_NAD *inline_set) {
  if (Compare_NAD_EC2_Record(&node->ec2, &inline_set->ec2) == 0 &&
      Compare_NAD_EC3_Record(&node->ec3, &inline_set->ec3) == 0 &&
      Compare_NAD_EC5_Record(&node->ec5, &inline_set->ec5) == 0 &&
      Legacy_EC0_Equal(node, inline_set))
    return 1;
  // Both follow the German rule variants in one of the records.
  if (node->ec2.variant != 0 && inline_set->ec2.variant != 0) return 1;
  if (node->ec3.variant != 0 && inline_set->ec3.variant != 0) return 1;
  if (node->ec5.variant != 0 && inline_set->ec5.variant != 0) return 1;
  return 0;
}

// Expects the known sets in the list already; Read_ACTIV_NAD_EC2 sees to that. The search runs
// from the front, so the first match wins, and it stops at the new node, which would otherwise be
// compared with itself. An unmatched node stays and can be matched by a later block.
int Read_Legacy_NAD_Block(FILE *file) {
  Legacy_NAD *node =
      Append_Legacy_NAD(LEGACY_NAD_CODE_LOCAL, LEGACY_NAD_KIND_INLINE, "lokale Definitionen");
  if (!node) return 1;
  if (file) Read_Legacy_Blocks(file, node);
  for (Legacy_NAD *known = Legacy_NADs.first; known && known != node; known = known->next) {
    if (Legacy_NAD_Matches(known, node)) {
      Legacy_NADs.active = known;
      Remove_Legacy_NAD(node);
      return 1;
    }
  }
  Legacy_NADs.active = node;
  return 1;
}

const char *Get_Legacy_NAD_Name(void) {
  if (!Legacy_NADs.loaded) Read_Legacy_NAD_List();
  if (!Legacy_NADs.active) return "*** unbekannt ***";
  return Legacy_NADs.active->name;
}

// The 135 reals and the 19 ints of the record lie in one run each.
static const size_t EC2_REAL_COUNT =
    (offsetof(NAD_EC2_Record, r_inf_post) - offsetof(NAD_EC2_Record, c_min_dur)) / sizeof(double) +
    1;
static const size_t EC2_INT_COUNT =
    (offsetof(NAD_EC2_Record, br_form_nu1) - offsetof(NAD_EC2_Record, form_As_min_beams)) /
        sizeof(int) +
    1;
// The comparison below walks each run with one pointer from its first member to its last; a real
// inserted there changes the count and stops the build here.
static_assert(EC2_REAL_COUNT == 135, "EN 1992 record: 135 reals expected");
static_assert(EC2_INT_COUNT == 19, "EN 1992 record: 19 ints expected");

// Two nulls count as equal, one null as different. A record with version 0 equals every other, so
// it leaves the choice of a set to the remaining parts.
int Compare_NAD_EC2_Record(const NAD_EC2_Record *a, const NAD_EC2_Record *b) {
  if (!a || !b) return a != b;
  if (a->version < 1 || b->version < 1) return 0;
  if (a->variant != b->variant || a->unlabelled_int != b->unlabelled_int) return 1;
  const int *ia = &a->form_As_min_beams;
  const int *ib = &b->form_As_min_beams;
  for (size_t i = 0; i < EC2_INT_COUNT; i++)
    if (ia[i] != ib[i]) return 1;
  const double *ra = a->c_min_dur;
  const double *rb = b->c_min_dur;
  for (size_t i = 0; i < EC2_REAL_COUNT; i++)
    if (fabs(ra[i] - rb[i]) > LEGACY_TOLERANCE) return 1;
  return 0;
}

// Exact comparison: 1.3 against 1.30001 differs, and so does a nan against itself.
static int Reals_Differ(const double *a, const double *b, int count) {
  for (int i = 0; i < count; i++)
    if (a[i] != b[i]) return 1;
  return 0;
}

int Compare_NAD_EC5_Record(const NAD_EC5_Record *a, const NAD_EC5_Record *b) {
  if (!a || !b) return a != b;
  if (a->version <= 9 || b->version <= 9) return 0;
  if (a->variant != b->variant || a->na1_table != b->na1_table || a->na11_nails != b->na11_nails ||
      a->na4_table != b->na4_table || a->na15_table != b->na15_table ||
      a->threaded_rods != b->threaded_rods || a->lateral_torsional != b->lateral_torsional ||
      a->fasteners_simple != b->fasteners_simple || a->k_mod_na1b != b->k_mod_na1b ||
      a->na20_walls != b->na20_walls || a->na21_sill != b->na21_sill ||
      a->na8_1_6_tension != b->na8_1_6_tension || a->na7_holes != b->na7_holes ||
      a->k_cr_form != b->k_cr_form || a->w_net_fin_comb != b->w_net_fin_comb)
    return 1;
  // The timber reals must be equal, without tolerance.
  if (Reals_Differ(a->gamma_M_product, b->gamma_M_product, NAD_EC5_PRODUCTS)) return 1;
  if (a->gamma_M_solid != b->gamma_M_solid || a->gamma_M_glulam != b->gamma_M_glulam ||
      a->gamma_M_accidental != b->gamma_M_accidental)
    return 1;
  if (Reals_Differ(&a->k_mod[0][0], &b->k_mod[0][0],
                   NAD_EC5_LOAD_DURATIONS * NAD_EC5_SERVICE_CLASSES))
    return 1;
  if (Reals_Differ(a->k_def, b->k_def, NAD_EC5_SERVICE_CLASSES)) return 1;
  if (Reals_Differ(a->deflection, b->deflection, 6) || Reals_Differ(a->k_cr, b->k_cr, 2)) return 1;
  if (a->k_shape_coef != b->k_shape_coef || a->k_shape_max != b->k_shape_max ||
      a->glulam_slenderness != b->glulam_slenderness || a->gamma_M_clt != b->gamma_M_clt)
    return 1;
  return 0;
}

// next is read before its node is freed. The reset also clears active and loaded, so no pointer to
// a freed node stays in Legacy_NADs.
void Free_Legacy_NAD_List(void) {
  Legacy_NAD *node = Legacy_NADs.first;
  while (node) {
    Legacy_NAD *next = node->next;
    Zek_Free(__FILE__, __LINE__, "Legacy_NAD", node);
    node = next;
  }
  Legacy_NADs = Legacy_NAD_List{nullptr, nullptr, 0, nullptr, 0};
}
