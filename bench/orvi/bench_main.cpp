// Reads a project file into the project table a number of times and looks
// up every key; prints the seconds taken.
//
//   orvi_bench FILE ROUNDS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "orvi/project.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: orvi_bench FILE ROUNDS\n");
    return 2;
  }
  int rounds = std::atoi(argv[2]);
  auto start = std::chrono::steady_clock::now();
  long found = 0;
  for (int r = 0; r < rounds; ++r) {
    orvi::ProjectTable t;
    if (!t.loadProjectFile(argv[1])) return 1;
    for (int32_t i = 1; i <= t.count(); ++i) found += t.findProjectKey(t.at(i).Key) > 0;
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.6f %ld\n", s, found);
  return 0;
}
