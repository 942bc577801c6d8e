// The list of cited standards of the national-annex component.
#include "nad/nad_standards.h"

int Standards_EC3_NAD_Version = 0;

int Set_EC3_Edition_Switch(int value) {
  Standards_EC3_NAD_Version = value;
  return value;
}
