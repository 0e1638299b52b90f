#pragma once

// Raises this process's soft limit of open descriptors to the hard limit, so that a flood of
// connections or many open windows does not leave the notes without a descriptor to save with.
void raiseOpenFileLimit();
