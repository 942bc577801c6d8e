// A process-wide cache of rolled profiles registered once and handed out
// by name or id, with by-reference variants of the catalogue calls.
#include <cstdlib>
#include <cstring>

#include "orvantextr/profil.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zektext.h"

// Keeps registered rolled profiles in one growing array and answers later requests from it.
// Registration normalises the name, searches the entries, and only on a miss asks
// Get_Profil_Record and appends what it returns. An id encodes the array position, so a lookup by
// id is a range check and an index, while a lookup by name is a linear scan. The _F variants turn
// pointer arguments and unterminated text fields into ordinary arguments and forward them. The
// state is plain static data without locking.
static Cached_Profile *Cached_Profiles = nullptr;
static int32_t Cached_Profile_Count = 0;
static int32_t Cached_Profile_Capacity = 0;

// Stored names and search keys both pass through this step, which is why a plain strcmp can
// compare them later.
static void Normalise_Cached_Name(const char *name, char *out) {
  Copy_Text_Trim_Pad(name, out, CACHED_PROFILE_NAME_SIZE, 3);
}

// The pointer leads into the array, which a later registration may move when it grows, so use it
// before registering anything else.
static Cached_Profile *Find_Cached_Name(const char *name) {
  if (name == nullptr) return nullptr;
  char key[CACHED_PROFILE_NAME_SIZE];
  Normalise_Cached_Name(name, key);
  for (int32_t k = 0; k < Cached_Profile_Count; ++k)
    if (strcmp(Cached_Profiles[k].name, key) == 0) return &Cached_Profiles[k];
  return nullptr;
}

static Cached_Profile *Find_Cached_Id(int32_t id) {
  // Id 0x20003 gives k = 3 and thus array index 2; id 0 gives a negative k and is refused.
  int32_t k = id - CACHED_PROFILE_ID_BASE;
  if (k < 1 || k > Cached_Profile_Count) return nullptr;
  return &Cached_Profiles[k - 1];
}

// The first min(n, 35) values, zeros from the 36th to the n-th.
static void Copy_Cached_Values(const Cached_Profile *entry, float *values, int32_t n,
                               int32_t *family) {
  // With n = 37 the last two places become 0; with n of 0 or less nothing is copied, yet the
  // family is still delivered.
  if (values != nullptr)
    for (int32_t i = 0; i < n; ++i) values[i] = i < PROFIL_VALUE_COUNT ? entry->values[i] : 0.0f;
  if (family != nullptr) *family = entry->family;
}

int32_t Register_Cached_Profile(const char *name) {
  if (name == nullptr) return 0;
  const Cached_Profile *known = Find_Cached_Name(name);
  if (known != nullptr) return known->id;
  // The entry is built on the stack and joins the array only after lookup and growth have
  // succeeded, so a failure changes neither the count nor existing ids.
  Cached_Profile entry;
  memset(&entry, 0, sizeof(entry));
  Normalise_Cached_Name(name, entry.name);
  char code[PROFIL_CODE_SIZE];
  // The record number and the code serve only this check; the entry keeps neither.
  if (Get_Profil_Record(entry.name, entry.values, code) <= 0) return 0;
  if (Cached_Profile_Count == Cached_Profile_Capacity) {
    // The capacity runs 0, 10, 20 and so on, so the 11th profile causes the second allocation.
    int32_t capacity = Cached_Profile_Capacity + CACHED_PROFILE_GROWTH;
    void *grown = Zek_Realloc("orvantextr/profil", __LINE__, "Cached_Profile", Cached_Profiles,
                              static_cast<size_t>(capacity) * sizeof(Cached_Profile));
    if (grown == nullptr) return 0; // the cached entries stay as they were
    Cached_Profiles = static_cast<Cached_Profile *>(grown);
    Cached_Profile_Capacity = capacity;
  }
  entry.family = Get_Profil_Family(entry.name);
  // Taken before the count rises: the first entry gets 0x20001 at index 0, the relation
  // Find_Cached_Id reverses.
  entry.id = CACHED_PROFILE_ID_BASE + Cached_Profile_Count + 1;
  Cached_Profiles[Cached_Profile_Count++] = entry;
  return entry.id;
}

int32_t Get_Cached_Profile_By_Name(const char *name, float *values, int32_t n, int32_t *family) {
  const Cached_Profile *entry = Find_Cached_Name(name);
  if (entry == nullptr) return 0;
  Copy_Cached_Values(entry, values, n, family);
  return entry->id;
}

int32_t Get_Cached_Profile_By_Id(int32_t id, char *name, int32_t size, float *values, int32_t n,
                                 int32_t *family) {
  const Cached_Profile *entry = Find_Cached_Id(id);
  if (entry == nullptr) return 0;
  if (name != nullptr && size > 0) {
    // With size 5 the name "HEA200" arrives as "HEA2" and a zero.
    size_t keep = strlen(entry->name);
    if (keep > static_cast<size_t>(size - 1)) keep = static_cast<size_t>(size - 1);
    memcpy(name, entry->name, keep);
    name[keep] = '\0';
  }
  Copy_Cached_Values(entry, values, n, family);
  return entry->id;
}

// Keeps the side effects of the search: the name is cut in the caller's buffer, and values and
// code are overwritten.
int Profil_File_Lacks_Name(char *name, FILE *file, int32_t records, float *values, char *code) {
  return Search_Profil_File(name, file, records, values, code) <= 0 ? 1 : 0;
}

// With the count at 0 old ids fail the range check, until new registrations hand out the same
// numbers again.
void Clear_Cached_Profiles(void) {
  free(Cached_Profiles);
  Cached_Profiles = nullptr;
  Cached_Profile_Count = 0;
  Cached_Profile_Capacity = 0;
}

int32_t Count_Cached_Profiles(void) {
  return Cached_Profile_Count;
}

int32_t Cached_Profiles_Capacity(void) {
  return Cached_Profile_Capacity;
}

// The name of a text field: at most its first 35 characters, zero-terminated.
static void Field_Name(const char *field, const int32_t *length, char *name) {
  // A missing field or length counts as an empty name; a length of 80 copies 35 characters.
  int32_t n = (field != nullptr && length != nullptr) ? *length : 0;
  if (n < 0) n = 0;
  if (n > CACHED_PROFILE_NAME_SIZE - 1) n = CACHED_PROFILE_NAME_SIZE - 1;
  if (n > 0) memcpy(name, field, static_cast<size_t>(n));
  name[n] = '\0';
}

void Get_Profil_Record_F(int32_t *result, float *values, const char *field, const int32_t *length) {
  if (result == nullptr) return;
  if (!Is_Profile_Manager_Installed()) {
    *result = -1;
    return;
  }
  char name[CACHED_PROFILE_NAME_SIZE];
  Field_Name(field, length, name);
  // Found values go through a local array because a failed lookup zeroes its output; the caller's
  // 35 values change only on success.
  float found[PROFIL_VALUE_COUNT];
  char code[PROFIL_CODE_SIZE];
  *result = Get_Profil_Record(name, found, code);
  if (*result > 0 && values != nullptr) memcpy(values, found, sizeof(found));
}

void Register_Cached_Profile_F(int32_t *result, const char *field, const int32_t *length) {
  if (result == nullptr) return;
  char name[CACHED_PROFILE_NAME_SIZE];
  Field_Name(field, length, name);
  *result = Register_Cached_Profile(name);
}

void Get_Cached_Profile_By_Name_F(int32_t *result, float *values, const int32_t *n, int32_t *family,
                                  const char *field, const int32_t *length) {
  if (result == nullptr) return;
  char name[CACHED_PROFILE_NAME_SIZE];
  Field_Name(field, length, name);
  *result = Get_Cached_Profile_By_Name(name, values, n != nullptr ? *n : 0, family);
}

void Get_Cached_Profile_By_Id_F(int32_t *result, const int32_t *id, float *values, const int32_t *n,
                                int32_t *family, char *field, const int32_t *length) {
  if (result == nullptr) return;
  char name[CACHED_PROFILE_NAME_SIZE];
  *result = Get_Cached_Profile_By_Id(id != nullptr ? *id : 0, name, sizeof(name), values,
                                     n != nullptr ? *n : 0, family);
  if (*result == 0 || field == nullptr || length == nullptr || *length <= 0) return;
  // A field of length 10 receives "HEA200" and four blanks, with no terminating zero.
  size_t size = static_cast<size_t>(*length), keep = strlen(name);
  if (keep > size) keep = size;
  memcpy(field, name, keep);
  memset(field + keep, ' ', size - keep);
}
