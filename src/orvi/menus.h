// The content of the menus and the toolbar: a fixed table of tools plus the
// additional help entries of the project file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvi {

class ProjectTable;

struct Tool {
  std::string band;         // MainBand, MainMenu, File, View, Tools, Help, POP
  int32_t id = 0;
  std::string name;         // dispatch key
  std::string caption;      // menus; "&" marks the access key
  std::string tip;          // toolbar buttons
  std::string description;  // menu entries, shown in the status bar
  std::string picture;      // image name, empty for none
  bool group = false;       // a new group begins here
  bool enabled = true;
  std::string tag;
  std::string popup;        // menu bar entries: the band opened
};

// Every tool of the bands built at start, in the order of building.
std::vector<Tool> menuTools(const ProjectTable& table);

// The id of the next context-help tool: 1001 while no id above 1000 is in
// use, else one more than the largest.
int32_t contextHelpId(int32_t largestIdInUse);

}  // namespace orvi
