// The program's start: single copy, splash and repository chooser, loading
// the project file and showing the main window.
#pragma once

namespace orvi {

int runOrvi(int argc, char** argv);

}  // namespace orvi
