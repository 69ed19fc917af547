// lumiqa-sim: the device simulator's command line.
#include "sim/cli/CommandLine.h"

int main(int argc, char** argv) { return sim::runCommandLine({ argv + 1, argv + argc }); }
