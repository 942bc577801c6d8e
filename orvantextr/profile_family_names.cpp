// Standard profile names of the family words 1 to 13 in catalogue order, the
// default names a named descriptor takes when its shape type changes.
#include "orvantextr/section_descriptor_ops.h"

// Counts and end names of the lists (1126 names in all); the names between
// the ends are catalogue data not held here.
const Profile_Family_Name_List Profile_Family_Name_Lists[PROFILE_FAMILY_LIST_COUNT] = {
    {43, "1/2I300", "1/2IPE600", nullptr},
    {22, "C150X51X12.2", "C380X86X74", nullptr},
    {19, "DIL100", "DIL600", nullptr},
    {193, "HD210X210X100", "HX1000R", nullptr},
    {114, "I100", "IPN550", nullptr},
    {109, "L20X3", "L200X24", nullptr},
    {3, "M100X100X19.3", "M100X100X24.2", nullptr},
    {390, "MSH40X40X2.6", "MSH260X260X8.8", nullptr},
    {6, "S100X70X11.5", "S75X60X8.5", nullptr},
    {19, "T20", "TB60", nullptr},
    {24, "U30", "U400", nullptr},
    {175, "W130X130X23.8", "W1000X450X488", nullptr},
    {9, "Z30", "Z160", nullptr},
};

const char *Get_Profile_Family_Name(int32_t family, int32_t index) {
  if (family < 1 || family > PROFILE_FAMILY_LIST_COUNT) return nullptr;
  const Profile_Family_Name_List &list = Profile_Family_Name_Lists[family - 1];
  if (index < 0) index = 0;
  if (index > list.count - 1) index = list.count - 1;
  if (list.names != nullptr) return list.names[index];
  if (index == 0) return list.first;
  if (index == list.count - 1) return list.last;
  return nullptr;
}
