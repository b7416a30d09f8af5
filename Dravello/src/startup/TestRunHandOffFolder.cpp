/*
 * Writes the hand-off folder's path to standard error, but only when DRAVELLO_TEST_HAND_OFF_FOLDER
 * is set.
 */
#include "TestRunHandOffFolder.h"

#include "PrivateFolder.h"

#include <QtGlobal>

#include <cstdio>

void makeTestHandOffFolder()
{
    if (qEnvironmentVariableIsSet("DRAVELLO_TEST_HAND_OFF_FOLDER"))
        std::fprintf(stderr, "test hand-off folder: %s\n", Platform::handOffFilesFolder().c_str());
}
