// Rolled profiles by catalogue name: the shape family and the 35 catalogue
// values, from the profile manager's catalogue or from the file PROFIL.
#include <cstdio>
#include <cstring>

#include "orvantextr/profil.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"
#include "zeklib/zektext.h"

// Cache of the last answer; an empty name means no valid entry.
static char Profil_Cache_Name[37];
static float Profil_Cache_Values[PROFIL_VALUE_COUNT];
static char Profil_Cache_Code[PROFIL_CODE_SIZE];
static int32_t Profil_Cache_Result = 0;

void Clear_Profil_Cache(void) {
  Profil_Cache_Name[0] = '\0';
}

static unsigned char Upper_Ascii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Equal without regard to case.
static int Same_Name(const char *a, const char *b) {
  for (;; a++, b++) {
    if (Upper_Ascii(static_cast<unsigned char>(*a)) != Upper_Ascii(static_cast<unsigned char>(*b)))
      return 0;
    if (*a == '\0') return 1;
  }
}

// 1 when the sought name, its letters as upper case, sorts after the name
// read from the file; a prefix of the other sorts first.
static int Name_Greater(const char *sought, const char *read) {
  for (;; sought++, read++) {
    unsigned char a = Upper_Ascii(static_cast<unsigned char>(*sought));
    unsigned char b = static_cast<unsigned char>(*read);
    if (a != b) return a > b ? 1 : 0;
    if (a == '\0') return 0;
  }
}

// Name of record k (from 1): the 16-byte field, cut at its first blank and
// after 15 characters. A record that cannot be read gives the empty name.
static void Read_Profil_Name(FILE *file, int32_t k, char *name) {
  char field[PROFIL_NAME_FIELD];
  name[0] = '\0';
  if (fseek(file, static_cast<long>(k - 1) * PROFIL_RECORD_BYTES, SEEK_SET) != 0) return;
  if (fread(field, 1, sizeof(field), file) != sizeof(field)) return;
  int n = 0;
  while (n < PROFIL_NAME_FIELD - 1 && field[n] != ' ' && field[n] != '\0') {
    name[n] = field[n];
    n++;
  }
  name[n] = '\0';
}

// Values and code of record k; 1 when the whole record was read and its
// values are finite numbers (values and code are left as they were else).
static int Read_Profil_Values(FILE *file, int32_t k, float *values, char *code) {
  unsigned char record[PROFIL_RECORD_BYTES];
  if (fseek(file, static_cast<long>(k - 1) * PROFIL_RECORD_BYTES, SEEK_SET) != 0) return 0;
  if (fread(record, 1, sizeof(record), file) != sizeof(record)) return 0;
  float read[PROFIL_VALUE_COUNT];
  for (int i = 0; i < PROFIL_VALUE_COUNT; i++) {
    const unsigned char *p = record + PROFIL_NAME_FIELD + 4 * i;
    uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                    static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    memcpy(&read[i], &bits, sizeof(float));
  }
  if (!All_Finite_Floats(read, PROFIL_VALUE_COUNT)) return 0;
  memcpy(values, read, sizeof(read));
  memcpy(code, record + PROFIL_RECORD_BYTES - 4, 4);
  code[4] = '\0';
  return 1;
}

static void Set_Not_Found(float *values, char *code) {
  for (int i = 0; i < PROFIL_VALUE_COUNT; i++) values[i] = 0.0f;
  strcpy(code, "ERR");
}

int32_t Search_Profil_File(char *name, FILE *file, int32_t records, float *values, char *code) {
  if (name == nullptr || file == nullptr || values == nullptr || code == nullptr || records < 1) {
    if (values != nullptr && code != nullptr) Set_Not_Found(values, code);
    return 0;
  }
  char *blank = strchr(name, ' ');
  if (blank != nullptr) *blank = '\0';

  char read_x[PROFIL_NAME_FIELD], read_m[PROFIL_NAME_FIELD], read_y[PROFIL_NAME_FIELD];
  char read_m2[PROFIL_NAME_FIELD];
  int32_t lo = 1, hi = records, x = 1, y = records;
  int32_t found = 0;
  for (int round = 1; round <= PROFIL_SEARCH_ROUNDS && found == 0; round++) {
    int32_t m = (lo + hi) / 2;
    Read_Profil_Name(file, x, read_x);
    Read_Profil_Name(file, m, read_m);
    Read_Profil_Name(file, y, read_y);
    if (Same_Name(name, read_x))
      found = x;
    else if (Same_Name(name, read_m))
      found = m;
    else if (Same_Name(name, read_y))
      found = y;
    if (found != 0 || round == PROFIL_SEARCH_ROUNDS) break;
    if (Name_Greater(name, read_m)) {
      int32_t m2 = (m + hi) / 2;
      lo = m2;
      Read_Profil_Name(file, m2, read_m2);
      if (Name_Greater(name, read_m2)) {
        x = m2;
      } else {
        hi = m2;
        lo = m;
        x = m;
        y = m2;
      }
    } else {
      int32_t m2 = (lo + m) / 2;
      Read_Profil_Name(file, m2, read_m2);
      if (Name_Greater(name, read_m2)) {
        lo = m2;
        x = m2;
      } else {
        hi = m2;
        y = m2;
      }
    }
  }
  if (found == 0 || !Read_Profil_Values(file, found, values, code)) {
    Set_Not_Found(values, code);
    return 0;
  }
  return found;
}

// Looks the name up in PROFIL of the DATA folder; -1 when there is no source.
static int32_t Search_Profil_Data(char *name, float *values, char *code) {
  const char *data = ZekGetEnv("DATA");
  if (data == nullptr) return -1;
  char path[600];
  int n = snprintf(path, sizeof(path), "%s\\PROFIL", data);
  if (n < 0 || n >= static_cast<int>(sizeof(path))) return -1;
  FILE *file = Open_Zek_Input_File(path, "rb");
  if (file == nullptr) return -1;
  // Only whole records are searched, so a short file is never read past its end.
  int32_t records = 0;
  if (fseek(file, 0, SEEK_END) == 0) {
    long size = ftell(file);
    if (size > 0) records = static_cast<int32_t>(size / PROFIL_RECORD_BYTES);
  }
  if (records > PROFIL_MAX_RECORDS) records = PROFIL_MAX_RECORDS;
  int32_t result = Search_Profil_File(name, file, records, values, code);
  fclose(file);
  return result;
}

// The 35 values in PROFIL order from a catalogue record's value words;
// the constants from 24 on are never negative.
static void Take_Catalogue_Values(const Catalogue_Profile_Node *node, float *values) {
  for (int i = 0; i <= 8; i++) values[i] = node->values[i];
  for (int i = 9; i <= 26; i++) values[i] = node->values[i + 1];
  values[27] = node->values[29];
  values[28] = 0.0f;
  for (int i = 29; i <= 33; i++) values[i] = node->values[i + 1];
  values[34] = 0.0f;
  for (int i = 24; i <= 33; i++)
    if (i != 28 && values[i] < 0.0f) values[i] = 0.0f;
}

static void Store_Profil_Cache(const char *name, const float *values, const char *code,
                               int32_t result) {
  snprintf(Profil_Cache_Name, sizeof(Profil_Cache_Name), "%s", name);
  memcpy(Profil_Cache_Values, values, sizeof(Profil_Cache_Values));
  memcpy(Profil_Cache_Code, code, sizeof(Profil_Cache_Code));
  Profil_Cache_Result = result;
}

int32_t Get_Profil_Record(const char *name, float *values, char *code) {
  float own_values[PROFIL_VALUE_COUNT];
  char own_code[PROFIL_CODE_SIZE];
  if (values == nullptr) values = own_values;
  if (code == nullptr) code = own_code;
  char sought[37];
  Copy_Text_Trim_Pad(name, sought, sizeof(sought), 3);

  if (sought[0] != '\0' && strcmp(sought, Profil_Cache_Name) == 0) {
    memcpy(values, Profil_Cache_Values, sizeof(Profil_Cache_Values));
    memcpy(code, Profil_Cache_Code, sizeof(Profil_Cache_Code));
    return Profil_Cache_Result;
  }

  if (Is_Profile_Manager_Installed()) {
    // The catalogue is then the only source: PROFIL is not asked.
    const Catalogue_Profile_Node *node = Find_Catalogue_Profile(sought);
    if (node == nullptr) {
      Set_Not_Found(values, code);
      Clear_Profil_Cache();
      return 0;
    }
    Take_Catalogue_Values(node, values);
    strcpy(code, "0   ");
    Store_Profil_Cache(sought, values, code, PROFIL_FROM_CATALOGUE);
    return PROFIL_FROM_CATALOGUE;
  }

  int32_t result = Search_Profil_Data(sought, values, code);
  if (result < 1) {
    Clear_Profil_Cache();
    return 0;
  }
  Copy_Text_Trim_Pad(name, sought, sizeof(sought), 3);
  Store_Profil_Cache(sought, values, code, result);
  return result;
}

int32_t Get_Profil_Family(const char *name) {
  if (name == nullptr) return PROFIL_FAMILY_NONE;
  if (Is_Profile_Manager_Installed()) {
    char sought[36];
    Copy_Text_Trim_Pad(name, sought, sizeof(sought), 3);
    const Catalogue_Profile_Node *node = Find_Catalogue_Profile(sought);
    if (node != nullptr) {
      switch (node->shape) {
      case 'D':
        return PROFIL_FAMILY_I;
      case 'T':
        return PROFIL_FAMILY_T;
      case 'U':
        return PROFIL_FAMILY_U;
      case 'R':
        return PROFIL_FAMILY_RHS;
      case 'L':
        return PROFIL_FAMILY_L;
      case 'Z':
        return PROFIL_FAMILY_Z;
      case 'K':
        return PROFIL_FAMILY_CHS;
      case 'F':
        return PROFIL_FAMILY_FLAT;
      case 'O':
        return PROFIL_FAMILY_ROUND;
      default:
        break; // other letters: by the name's first character
      }
    }
  }
  unsigned char first = Upper_Ascii(static_cast<unsigned char>(name[0]));
  unsigned char second = name[0] != '\0' ? Upper_Ascii(static_cast<unsigned char>(name[1])) : 0;
  if (first == static_cast<unsigned char>("½"[0])) return PROFIL_FAMILY_T;
  switch (first) {
  case 'D':
  case 'H':
  case 'I':
  case 'S':
  case 'W':
    return PROFIL_FAMILY_I;
  case 'T':
  case '1':
    return PROFIL_FAMILY_T;
  case 'C':
  case 'U':
    return PROFIL_FAMILY_U;
  case 'M':
    return PROFIL_FAMILY_RHS;
  case 'Q':
    return second == 'R' ? PROFIL_FAMILY_RHS : PROFIL_FAMILY_NONE;
  case 'R':
    return second == 'R' ? PROFIL_FAMILY_RHS : PROFIL_FAMILY_CHS;
  case 'L':
    return PROFIL_FAMILY_L;
  case 'Z':
    return PROFIL_FAMILY_Z;
  case 'F':
    return PROFIL_FAMILY_FLAT;
  default:
    return PROFIL_FAMILY_NONE;
  }
}
