// The steel-profile catalogue of the profile manager Kurlo (ProfilData.bin)
// with its cache list, and the built-in rolled-section file PROFIL.
#include "stahl_ec3/catalogue/profile_catalogue.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <unistd.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/qimport.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"
#include "zeklib/zektext.h"

namespace {

int Catalogue_Opened = 0;
int Catalogue_Installed_Result = 0;
int Catalogue_In_Use = 0;
int Manager_Installed_State = -1; // -1 not yet settled
Catalogue_Profile_Node *Cache_First = nullptr;
Catalogue_Profile_Node *Cache_Last = nullptr;
Catalogue_Profile_Entry Static_Entry;

const char SHAPE_LETTERS[] = "DUTLRKZEFO";
const int NAME_AREA_SIZE = 39;
const int PROFIL_KEY_SIZE = 15;
const int PROFIL_VALUE_COUNT = 35;
const int PROFIL_VALUES_OFFSET = 16;
const int PROFIL_CODE_OFFSET = PROFIL_VALUES_OFFSET + 4 * PROFIL_VALUE_COUNT;

// Case-insensitive comparison folding to lower case, the sort order of the file.
int Compare_Names(const char *a, const char *b) {
  for (;; ++a, ++b) {
    int ca = tolower(static_cast<unsigned char>(*a));
    int cb = tolower(static_cast<unsigned char>(*b));
    if (ca != cb || ca == 0) return ca - cb;
  }
}

float Little_Endian_Float(const unsigned char *bytes) {
  uint32_t word = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                  static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  float value;
  memcpy(&value, &word, sizeof value);
  return value;
}

void Free_Node_Texts(Catalogue_Profile_Node *node) {
  if (node->name) Zek_Free(__FILE__, __LINE__, "catalogue name", node->name);
  if (node->second_name) Zek_Free(__FILE__, __LINE__, "catalogue name", node->second_name);
  node->name = nullptr;
  node->second_name = nullptr;
}

void Free_Node(Catalogue_Profile_Node *node) {
  Free_Node_Texts(node);
  Zek_Free(__FILE__, __LINE__, "catalogue node", node);
}

char *New_Name_Text(const unsigned char *bytes, int length) {
  char *text = static_cast<char *>(Zek_Malloc(__FILE__, __LINE__, "catalogue name", length + 1));
  if (!text) return nullptr;
  memcpy(text, bytes, length);
  text[length] = '\0';
  return text;
}

// Whole records of an open file, from its size; the tail of a short last
// record does not count.
long Whole_Record_Count(FILE *file, int record_size) {
  if (fseek(file, 0, SEEK_END) != 0) return 0;
  long size = ftell(file);
  if (size < 0) return 0;
  return size / record_size;
}

int Read_Record_At(FILE *file, long index, Catalogue_Profile_Node *node) {
  if (fseek(file, index * PROFILDATA_RECORD_SIZE, SEEK_SET) != 0) return 0;
  return Read_ProfilData_Record(file, node);
}

// The key names the node by its first or its second name.
int Node_Has_Name(const Catalogue_Profile_Node *node, const char *name) {
  if (node->name && Compare_Names(node->name, name) == 0) return 1;
  return node->second_name && Compare_Names(node->second_name, name) == 0;
}

int Manager_Installed_Settled(void) {
  if (Manager_Installed_State < 0) {
    Manager_Installed_State = 0;
    const char *exec = ZekGetEnv("EXEC");
    if (exec) {
      char path[1024];
      char mapped[1024];
      snprintf(path, sizeof path, "%s\\Kurlo.exe", exec);
      if (Map_Zek_Path(path, mapped, sizeof mapped) && access(mapped, X_OK) == 0)
        Manager_Installed_State = 1;
    }
  }
  return Manager_Installed_State;
}

FILE *Open_Data_File(const char *format) {
  const char *data = ZekGetEnv("DATA");
  if (!data) return nullptr;
  char path[1024];
  snprintf(path, sizeof path, format, data);
  return Open_Zek_Input_File(path, "rb");
}

// First record of PROFIL whose upper-case name begins with the key.
Catalogue_Profile_Entry *Search_Profil_File(const char *name) {
  char key[PROFIL_KEY_SIZE + 1];
  snprintf(key, sizeof key, "%s", Trim_Blanks_Static(name));
  int key_length = static_cast<int>(strlen(key));
  if (key_length == 0) return nullptr;
  for (int i = 0; i < key_length; ++i) key[i] = toupper(static_cast<unsigned char>(key[i]));
  snprintf(key, sizeof key, "%s", Pad_Blanks_Static(key, PROFIL_KEY_SIZE));

  FILE *file = Open_Data_File("%s\\PROFIL");
  if (!file) return nullptr;
  unsigned char record[PROFIL_RECORD_SIZE];
  // A short record ends the search: only whole records are compared.
  while (fread(record, 1, sizeof record, file) == sizeof record) {
    for (int i = 0; i < PROFIL_KEY_SIZE; ++i) record[i] = toupper(record[i]);
    if (memcmp(record, key, key_length) != 0) continue;
    fclose(file);
    float values[CATALOGUE_ENTRY_VALUES];
    for (int i = 0; i < CATALOGUE_ENTRY_VALUES; ++i)
      values[i] = Little_Endian_Float(record + PROFIL_VALUES_OFFSET + 4 * i);
    // A record whose values are not finite numbers is no profile.
    if (!All_Finite_Floats(values, CATALOGUE_ENTRY_VALUES)) return nullptr;
    Catalogue_Profile_Entry *entry = &Static_Entry;
    memset(entry, 0, sizeof *entry);
    memcpy(entry->name, key, PROFIL_KEY_SIZE);
    entry->shape = static_cast<char>(record[PROFIL_CODE_OFFSET + 3]);
    memcpy(entry->values, values, sizeof values);
    return entry;
  }
  fclose(file);
  return nullptr;
}

// Blank-pads the lookup's name to 39 characters in place.
void Pad_Lookup_Name(Catalogue_Profile_Lookup *lookup) {
  size_t size = sizeof lookup->name;
  size_t n = strnlen(lookup->name, size - 1);
  memset(lookup->name + n, ' ', size - 1 - n);
  lookup->name[size - 1] = '\0';
}

} // namespace

int Open_Profile_Catalogue(Catalogue_Profile_Lookup *lookup) {
  if (!Catalogue_Opened) {
    Enable_Profile_Catalogue();
    Catalogue_Installed_Result = Is_Profile_Manager_Installed();
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
    Enable_QImport();
    Catalogue_Opened = 1;
  }
  if (lookup) {
    lookup->name[0] = '\0';
    lookup->entry = nullptr;
    lookup->node = nullptr;
  }
  return Catalogue_Installed_Result;
}

void Enable_Profile_Catalogue(void) {
  Catalogue_In_Use = 1;
  Set_DWQB_Extended_Mode(1);
}

int Is_Profile_Manager_Installed(void) {
  if (!Catalogue_In_Use) return 0;
  return Manager_Installed_Settled();
}

int Read_ProfilData_Record(FILE *file, Catalogue_Profile_Node *node) {
  if (!file || !node) return 0;
  Free_Node_Texts(node);
  unsigned char record[PROFILDATA_RECORD_SIZE];
  // A short record (a truncated file) counts as the end of the file.
  if (fread(record, 1, sizeof record, file) != sizeof record) return 0;
  int first_length = record[1];
  int second_length = record[2];
  // Names that do not fit the name area, or no first name: an invalid
  // record, which ends the file as well.
  if (first_length == 0 || first_length + second_length > NAME_AREA_SIZE) return 0;

  node->shape = record[0] < 160 ? SHAPE_LETTERS[record[0] >> 4] : 0;
  node->attribute = record[3];
  node->flag_a = (record[4] >> 7) & 1;
  node->flag_b = (record[4] >> 6) & 1;
  node->number_c = (record[4] >> 3) & 7;
  node->number_d = record[4] & 7;

  unsigned char *names = record + 5;
  int rotation = (record[0] & 15) % 8;
  if (rotation > 0) {
    for (int i = 0; i < first_length + second_length; ++i)
      names[i] = static_cast<unsigned char>(names[i] << (8 - rotation) | names[i] >> rotation);
  }
  node->name = New_Name_Text(names, first_length);
  if (second_length > 0) node->second_name = New_Name_Text(names + first_length, second_length);
  if (!node->name || (second_length > 0 && !node->second_name)) {
    Free_Node_Texts(node);
    return 0;
  }

  for (int i = 0; i < CATALOGUE_NODE_VALUES; ++i)
    node->values[i] = Little_Endian_Float(record + 44 + 4 * i);
  node->values[12] *= 0.1f;
  node->values[13] *= 0.1f;
  if (node->shape == 'Z') node->values[1] = 2.0f * node->values[1] - node->values[2];
  // Values that are not finite numbers (also after the Z-section width
  // above) make the record invalid.
  if (!All_Finite_Floats(node->values, CATALOGUE_NODE_VALUES)) {
    Free_Node_Texts(node);
    return 0;
  }
  return 1;
}

Catalogue_Profile_Node *Search_ProfilData_File(const char *name) {
  if (!name) return nullptr;
  FILE *file = Open_Data_File("%s\\ProfilData.bin");
  if (!file) return nullptr;
  Catalogue_Profile_Node *node = static_cast<Catalogue_Profile_Node *>(
      Zek_Calloc(__FILE__, __LINE__, "catalogue node", 1, sizeof(Catalogue_Profile_Node)));
  if (!node) {
    fclose(file);
    return nullptr;
  }

  // The last whole record: a file whose size is not a multiple of the
  // record size ends before its short tail.
  long last = Whole_Record_Count(file, PROFILDATA_RECORD_SIZE) - 1;
  int found = 0;
  if (last >= 0) {
    found = Read_Record_At(file, 0, node) && Compare_Names(node->name, name) == 0;
    if (!found) found = Read_Record_At(file, last, node) && Compare_Names(node->name, name) == 0;
    long lo = 0, hi = last, mid = last / 2;
    while (!found && mid != 0) {
      if (!Read_Record_At(file, mid, node)) break;
      int order = Compare_Names(node->name, name);
      if (order == 0) {
        found = 1;
        break;
      }
      long next;
      if (order < 0) {
        next = (hi + mid) / 2;
        lo = mid;
      } else {
        next = (lo + mid) / 2;
        hi = mid;
      }
      if (next == mid) break;
      mid = next;
    }
    if (!found && fseek(file, 0, SEEK_SET) == 0) {
      // Names that are only second names: one pass over the file.
      while (Read_ProfilData_Record(file, node)) {
        if (node->second_name && Compare_Names(node->second_name, name) == 0) {
          found = 1;
          break;
        }
      }
    }
  }
  fclose(file);
  if (!found) {
    Free_Node(node);
    return nullptr;
  }
  node->next = nullptr;
  return node;
}

Catalogue_Profile_Node *Find_Catalogue_Profile(const char *name) {
  if (!name) return nullptr;
  for (Catalogue_Profile_Node *node = Cache_First; node; node = node->next)
    if (Node_Has_Name(node, name)) return node;
  Catalogue_Profile_Node *node = Search_ProfilData_File(name);
  if (!node) return nullptr;
  if (Cache_Last)
    Cache_Last->next = node;
  else
    Cache_First = node;
  Cache_Last = node;
  return node;
}

int Copy_Catalogue_Node_To_Entry(const char *name, Catalogue_Profile_Entry *entry) {
  Catalogue_Profile_Node *node = Find_Catalogue_Profile(name);
  if (!node || !entry) return 0;
  memset(entry, 0, sizeof *entry);
  entry->shape = static_cast<char>(node->shape);
  // A second name longer than the entry's name field is cut to 18 characters.
  snprintf(entry->name, sizeof entry->name, "%s",
           node->second_name ? node->second_name : "neues Profil   ");
  for (int i = 0; i < 9; ++i) entry->values[i] = node->values[i];
  for (int i = 9; i < CATALOGUE_ENTRY_VALUES; ++i) entry->values[i] = node->values[i + 1];
  return 1;
}

Catalogue_Profile_Entry *Get_Catalogue_Entry(const char *name) {
  if (!name) return nullptr;
  if (Is_Profile_Manager_Installed())
    return Copy_Catalogue_Node_To_Entry(name, &Static_Entry) ? &Static_Entry : nullptr;
  return Search_Profil_File(name);
}

void Lookup_Catalogue_Profile(Catalogue_Profile_Lookup *lookup, const char *name) {
  if (!lookup || !name) return;
  char stripped[40];
  Copy_Text_Trim_Pad(name, stripped, sizeof stripped, 3);
  lookup->entry = Get_Catalogue_Entry(stripped);
  lookup->node = Find_Catalogue_Profile(stripped);
  if (lookup->entry) snprintf(lookup->name, sizeof lookup->name, "%s", stripped);
  Pad_Lookup_Name(lookup);
}

namespace {
unsigned Catalogue_Generation = 0;
}

unsigned Get_Profile_Catalogue_Generation(void) {
  return Catalogue_Generation;
}

void Reset_Profile_Catalogue_State(void) {
  Catalogue_Generation++;
  Catalogue_Opened = 0;
  Catalogue_Installed_Result = 0;
  Catalogue_In_Use = 0;
  Manager_Installed_State = -1;
  while (Cache_First) {
    Catalogue_Profile_Node *next = Cache_First->next;
    Free_Node(Cache_First);
    Cache_First = next;
  }
  Cache_Last = nullptr;
}
