#ifndef DRAVELLO_STARTUP_TESTRUNHANDOFFFOLDER_H
#define DRAVELLO_STARTUP_TESTRUNHANDOFFFOLDER_H

// For tests that start the built or installed program: with the environment
// variable DRAVELLO_TEST_HAND_OFF_FOLDER set, the program's private hand-off
// folder is made at once, as the first mail or Photoshop hand-off makes it,
// and its path is written to the standard error as "test hand-off folder:
// PATH". Without the variable nothing happens.

void makeTestHandOffFolder();

#endif
