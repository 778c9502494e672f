// The program's start: single copy, splash and repository chooser, loading
// the project file and showing the main window.
#pragma once

#include <memory>

namespace orvi {

class App;
class MainForm;

// Opens the project file app.ProjectFilePath: makes the path absolute,
// checks and loads it, sets the project folder and loads the main window.
// Null after the failure box (the program is then ended).
std::unique_ptr<MainForm> openProject(App& app);

int runOrvi(int argc, char** argv);

}  // namespace orvi
