// Writes the environment's profile files into the given folder.
#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: gen_profiles <DATA folder>\n");
    return 2;
  }
  for (const char *name : {"PROFIL", "ProfilData.bin"}) {
    std::string path = std::string(argv[1]) + "/" + name;
    FILE *f = fopen(path.c_str(), "wb");
    if (!f || fclose(f) != 0) {
      fprintf(stderr, "gen_profiles: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
