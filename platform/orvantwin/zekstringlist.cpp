// String lists of prop sheets: the entries of selection lists, kept by
// handle until they are freed.
#include <string>
#include <vector>

#include "platform/orvantwin/zekgui.h"

namespace {

struct Stringlist_Entry {
  std::string text;
  int colour;
};

struct Stringlist {
  int handle;
  std::vector<Stringlist_Entry> entries;
};

// Find_List hands out pointers into this vector. New_Stringlist_of_PS and Free_Stringlist_of_PS
// can move its elements, so such a pointer must not be kept across either call.
std::vector<Stringlist> Lists;
// Starts at 1 because Find_List rejects 0 and below. Freed handles are not given out again.
int Next_Handle = 1;

Stringlist *Find_List(int handle) {
  if (handle <= 0) return nullptr;
  for (Stringlist &list : Lists)
    if (list.handle == handle) return &list;
  return nullptr;
}

} // namespace

int New_Stringlist_of_PS(void) {
  Lists.push_back(Stringlist{Next_Handle, {}});
  return Next_Handle++;
}

int Fill_Stringlist_of_PS(int list, int colour, const char *text) {
  Stringlist *l = Find_List(list);
  if (l == nullptr || text == nullptr) return -1;
  l->entries.push_back(Stringlist_Entry{text, colour});
  // The index of the new entry: the first text gives 0, the second 1.
  return static_cast<int>(l->entries.size()) - 1;
}

int Count_Stringlist_of_PS(int list) {
  const Stringlist *l = Find_List(list);
  return l != nullptr ? static_cast<int>(l->entries.size()) : -1;
}

const char *Get_Stringlist_Text_of_PS(int list, int index, int *colour) {
  const Stringlist *l = Find_List(list);
  if (l == nullptr || index < 0 || index >= static_cast<int>(l->entries.size())) return nullptr;
  if (colour != nullptr) *colour = l->entries[index].colour;
  // The text stays owned by the entry. Filling, clearing or freeing the list can invalidate the
  // pointer.
  return l->entries[index].text.c_str();
}

void Clear_Stringlist_of_PS(int list) {
  Stringlist *l = Find_List(list);
  // The handle stays usable: the count is then 0, not the -1 of an unknown list.
  if (l != nullptr) l->entries.clear();
}

void Free_Stringlist_of_PS(int list) {
  for (size_t i = 0; i < Lists.size(); i++) {
    if (Lists[i].handle == list) {
      Lists.erase(Lists.begin() + static_cast<long>(i));
      return;
    }
  }
}
