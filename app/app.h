// The program: command line, headless or windowed run.
#pragma once

namespace app {
int Main(int argc, char** argv);
}
