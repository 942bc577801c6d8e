/*
 * Stores a profile as text, reads it back and rebuilds catalogue profiles from their names. The
 * writer uses the newest layout, while the reader follows the block's version number and supplies
 * what older layouts lack. The text carries no field names, so the order of the items in the
 * writer and the reader must stay the same, and a new item needs a new version. For old catalogue
 * blocks the reader hands over to the rebuild by name. Two flags shared by all reads keep the
 * notices about the profile manager from repeating.
 */
#include "stahl_ec3/profile/profile_block.h"

#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"
#include "zeklib/zekscan.h"

// Each notice is shown once per program run.
static int Manager_Missing_Shown = 0;
static int Manager_Available_Shown = 0;

void Reset_Profile_Block_Notices(void) {
  Manager_Missing_Shown = 0;
  Manager_Available_Shown = 0;
}

// A failed item does not stop the writing; the remaining ones are still tried and the failure is
// reported at the end.
int Write_Profile_Record(FILE *file, const Profile_Record *profile) {
  if (file == nullptr || profile == nullptr) return 1;
  int (*out)(FILE *, const char *, ...) = Zek_Stdio_Table.fprintf_fct;
  int failed = 0;
  if (out(file, " %d\n", PROFILE_BLOCK_VERSION) < 0) failed = 1;
  if (out(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", profile->profile_class,
          profile->type, profile->h, profile->t_w, profile->b_fo, profile->t_fo, profile->b_fu,
          profile->t_fu, profile->rolled, profile->r_o, profile->a_o, profile->a_u) < 0)
    failed = 1;
  // The name goes as one token, padded to its field as the reader keeps it
  // (a block read back writes the same bytes); an unterminated field is cut
  // to its size.
  char name[PROFILE_NAME_SIZE];
  // The work is done on a copy because the padding and the tildes must not reach the caller's
  // profile.
  std::memcpy(name, profile->name, sizeof name);
  name[PROFILE_NAME_SIZE - 1] = '\0';
  Pad_With_Blanks(name, PROFILE_NAME_SIZE);
  Blank_To_Tilde(name);
  int written = out(file, " %s\n", name);
  if (written < 0) failed = 1;
  if (Write_Steel_Material_Record(file, &profile->material) != 0) failed = 1;
  // From here on the items follow the order in which the versions added them, matching the version
  // tests of the reader.
  if (out(file, " %lf %d\n", profile->r_2o, profile->manager) < 0) failed = 1;
  if (out(file, " %lf %lf %d %d\n", profile->overhang_o, profile->overhang_u, profile->weld_kind_o,
          profile->weld_kind_u) < 0)
    failed = 1;
  // The line ends are only layout: the reader's number formats skip any white space.
  if (out(file, " %d", profile->hot_formed) < 0) failed = 1;
  if (out(file, " %lf %lf\n", profile->r_u, profile->r_2u) < 0) failed = 1;
  return failed;
}

// A notice held back by Refresh_Mode is not marked as shown, so it can still appear later.
static void Show_Notice(int *shown, const char *text) {
  if (*shown || Refresh_Mode) return;
  *shown = 1;
  PrintMessage(text);
}

// After a failure the profile is left with the items read so far.
int Read_Profile_Record(FILE *file, Profile_Record *profile) {
  if (file == nullptr || profile == nullptr) return 1;
  int (*scan)(FILE *, const char *, ...) = Zek_Stdio_Table.fscanf_fct;
  Init_Profile_Record(profile);
  int version = 0;
  if (scan(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, PROFILE_BLOCK_VERSION, 0)) return 1;
  // The number format also accepts "nan" and "inf", so the count of 12 alone does not prove usable
  // dimensions.
  if (scan(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &profile->profile_class, &profile->type,
           &profile->h, &profile->t_w, &profile->b_fo, &profile->t_fo, &profile->b_fu,
           &profile->t_fu, &profile->rolled, &profile->r_o, &profile->a_o, &profile->a_u) != 12 ||
      !All_Finite({profile->h, profile->t_w, profile->b_fo, profile->t_fo, profile->b_fu,
                   profile->t_fu, profile->r_o, profile->a_o, profile->a_u}))
    return 1;
  if (version >= 1) {
    // Width-limited so that a long token never overruns the field.
    if (scan(file, "%39s", profile->name) != 1) return 1;
    Tilde_To_Blank(profile->name);
    Pad_With_Blanks(profile->name, PROFILE_NAME_SIZE);
  }
  if (Read_Steel_Material_Record(file, &profile->material) != 0) return 1;
  int manager_checked = 0;
  if (version <= 1) {
    if (profile->profile_class == PROFILE_CLASS_CATALOGUE) {
      char name[PROFILE_NAME_SIZE];
      // The rebuild initialises the profile before it looks up the name, so it must not be given a
      // pointer into that same profile.
      memcpy(name, profile->name, sizeof name);
      name[PROFILE_NAME_SIZE - 1] = '\0';
      Rebuild_Profile_From_Name(profile, name);
    } else if (profile->type > 1) {
      // The old numbering had no round bar: its types end one before ours.
      if (profile->type >= PROFILE_TYPE_COUNT - 1) return 1;
      // Old type 2 becomes 3, while 0 and 1 keep their number. The test above keeps the result
      // below PROFILE_TYPE_COUNT.
      profile->type += 1;
    }
  } else {
    if (version >= 3 && (scan(file, "%lf", &profile->r_2o) != 1 || !All_Finite({profile->r_2o})))
      return 1;
    if (version >= 4) {
      int installed = Open_Profile_Catalogue(nullptr);
      int stored = 0;
      if (scan(file, "%d", &stored) != 1) return 1;
      // The block was written with the manager but there is none here: the profile keeps the
      // dimensions just read and is treated as parametric.
      if (!installed && stored != 0 && profile->profile_class == PROFILE_CLASS_CATALOGUE) {
        Show_Notice(&Manager_Missing_Shown,
                    "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen "
                    "Profile werden parametrisiert angezeigt.");
        profile->profile_class = PROFILE_CLASS_PARAMETRIC;
      }
      // The record takes the state found here; the stored flag serves only the test above.
      profile->manager = installed;
      manager_checked = 1;
    }
  }
  // Blocks before version 4 carry no manager flag, so the state is asked for here.
  if (!manager_checked) {
    profile->manager = Open_Profile_Catalogue(nullptr);
    if (profile->manager && profile->profile_class == PROFILE_CLASS_CATALOGUE)
      Show_Notice(&Manager_Available_Shown,
                  "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die "
                  "gewählten Profile.");
  }
  if (version >= 5 && (scan(file, "%lf%lf", &profile->overhang_o, &profile->overhang_u) != 2 ||
                       !All_Finite({profile->overhang_o, profile->overhang_u})))
    return 1;
  if (version >= 6 && scan(file, "%d%d", &profile->weld_kind_o, &profile->weld_kind_u) != 2)
    return 1;
  if (version >= 10 && scan(file, "%d", &profile->hot_formed) != 1) return 1;
  if (version >= 11) {
    if (scan(file, "%lf %lf", &profile->r_u, &profile->r_2u) != 2) return 1;
    return All_Finite({profile->r_u, profile->r_2u}) ? 0 : 1;
  }
  // Blocks before version 11 have no radii for the lower flange, so it takes those of the upper
  // one.
  profile->r_u = profile->r_o;
  profile->r_2u = profile->r_2o;
  return 0;
}

int Rebuild_Profile_From_Name(Profile_Record *profile, const char *name) {
  if (profile == nullptr || name == nullptr) return 1;
  Steel_Material_Record material;
  // The material is set aside because the initialisation below resets the whole record.
  Copy_Steel_Material_Record(&profile->material, &material);
  Init_Profile_Record(profile);
  profile->profile_class = PROFILE_CLASS_CATALOGUE;
  Catalogue_Profile_Lookup lookup;
  memset(&lookup, 0, sizeof lookup);
  profile->manager = Open_Profile_Catalogue(&lookup);
  Lookup_Catalogue_Profile(&lookup, name);
  Fill_Profile_From_Catalogue(&lookup, profile);
  if (!Match_Profile_Type_To_Name(&lookup, &profile->type)) return 1;
  Copy_Steel_Material_Record(&material, &profile->material);
  // The built-in catalogue gives channel radii in the other order.
  if (!profile->manager && profile->type == PROFILE_TYPE_C && profile->r_o < profile->r_2o) {
    // For example, r_o = 4 and r_2o = 8 become 8 and 4.
    double r = profile->r_o;
    profile->r_o = profile->r_2o;
    profile->r_2o = r;
  }
  // The result of the check is not passed on; returning 0 only says that a profile type was found.
  Check_Profile_Record(profile, nullptr, 0, "");
  return 0;
}
