// The list of label collisions that stay, with their reasons
// (tests/fixtures/list_layout/label_collisions.txt), and a list's
// collisions counted the way the list counts them.
#ifndef TESTS_PLATFORM_OLIVIEW_OLI_LABEL_LIST_UTIL_H
#define TESTS_PLATFORM_OLIVIEW_OLI_LABEL_LIST_UTIL_H

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/oliview/olilabels.h"
#include "platform/oliview/olimodel.h"

// Collisions of a list by its texts: "text" -> count of those with lines,
// marks and fills, "text on other" -> count of those with another text, so
// that a reason given for a text on lines never passes two texts on each
// other.
inline std::map<std::string, int> Label_Collisions_By_Text(const Oli_Document &doc) {
  std::vector<Oli_Label_Collision> found;
  Oli_Document_Label_Collisions(&doc, &found);
  std::map<std::string, int> by_text;
  for (const Oli_Label_Collision &c : found) {
    const int code = c.other_code;
    const bool on_text = code == 2 || code == 3 || code == 9 || code == 10;
    ++by_text[on_text ? c.text + " on " + c.other : c.text];
  }
  return by_text;
}

// The list: "<list> | <text> | <count>" lines; "#" starts a comment.
inline std::map<std::string, std::map<std::string, int>> Listed_Label_Collisions() {
  std::ifstream in(std::string(TRELIX_SOURCE_DIR) +
                   "/tests/fixtures/list_layout/label_collisions.txt");
  EXPECT_TRUE(in.good());
  std::map<std::string, std::map<std::string, int>> listed;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t a = line.find(" | "), b = line.rfind(" | ");
    if (a == std::string::npos || b == a) {
      ADD_FAILURE() << "bad line: " << line;
      continue;
    }
    listed[line.substr(0, a)][line.substr(a + 3, b - a - 3)] = std::stoi(line.substr(b + 3));
  }
  return listed;
}

// The list's collisions are the listed ones of name, no more and no fewer.
inline void Expect_Listed_Label_Collisions(const Oli_Document &doc, const std::string &name) {
  const std::map<std::string, int> found = Label_Collisions_By_Text(doc);
  std::ostringstream lines;
  for (const auto &f : found) lines << name << " | " << f.first << " | " << f.second << "\n";
  EXPECT_EQ(found, Listed_Label_Collisions()[name]) << "found:\n" << lines.str();
}

#endif
