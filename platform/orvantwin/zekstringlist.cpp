// The texts of selection lists, kept by handle until the list is freed.
#include <string>
#include <utility>
#include <vector>

#include "platform/orvantwin/zekgui.h"

namespace {

struct Stringlist {
  bool used = false;
  std::vector<std::pair<int, std::string>> texts;
};

// Handle k is slot k - 1; freed slots are used again.
std::vector<Stringlist> Stringlists;

Stringlist *Find_Stringlist(int list) {
  if (list < 1 || list > static_cast<int>(Stringlists.size())) return nullptr;
  Stringlist &s = Stringlists[static_cast<size_t>(list - 1)];
  return s.used ? &s : nullptr;
}

} // namespace

int New_Stringlist_of_PS(void) {
  for (size_t k = 0; k < Stringlists.size(); k++)
    if (!Stringlists[k].used) {
      Stringlists[k].used = true;
      return static_cast<int>(k + 1);
    }
  Stringlists.emplace_back();
  Stringlists.back().used = true;
  return static_cast<int>(Stringlists.size());
}

int Fill_Stringlist_of_PS(int list, int color, const char *text) {
  Stringlist *s = Find_Stringlist(list);
  if (s == nullptr || text == nullptr) return -1;
  s->texts.emplace_back(color, text);
  return static_cast<int>(s->texts.size()) - 1;
}

int Count_Stringlist_of_PS(int list) {
  Stringlist *s = Find_Stringlist(list);
  return s == nullptr ? 0 : static_cast<int>(s->texts.size());
}

const char *Stringlist_Text_of_PS(int list, int index, int *color) {
  Stringlist *s = Find_Stringlist(list);
  if (s == nullptr || index < 0 || index >= static_cast<int>(s->texts.size())) return nullptr;
  const std::pair<int, std::string> &entry = s->texts[static_cast<size_t>(index)];
  if (color != nullptr) *color = entry.first;
  return entry.second.c_str();
}

void Free_Stringlist_of_PS(int list) {
  Stringlist *s = Find_Stringlist(list);
  if (s == nullptr) return;
  s->texts.clear();
  s->texts.shrink_to_fit();
  s->used = false;
}
