// The program: parses the command line and runs the game in a window, or
// headless on the virtual clock (a driver script, or a short smoke run).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

int Main(int argc, char** argv);
// The same with the arguments (without the program name) and the streams
// given, so tests can run the whole program in process.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
