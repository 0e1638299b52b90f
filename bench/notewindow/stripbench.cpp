#include "stripbench.h"

double stripRepaintMs() { return 0; }
