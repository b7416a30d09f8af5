#ifndef DRAVELLO_SHELL_PROCESSSIGNALS_H
#define DRAVELLO_SHELL_PROCESSSIGNALS_H

// How the program answers the signals that would otherwise end it where it
// stands.

// A write past the file size limit (ulimit -f) fails with EFBIG, which is
// reported as a full disk is, rather than killing the process with SIGXFSZ.
// The signal is caught, not ignored, so programs this one starts get it as
// usual. For the life of the process; call first thing.
void surviveFileSizeLimit();

// SIGTERM and SIGHUP (a logout, a kill, a closed terminal) end the event
// loop with status 0, so the clean-up after it runs as after Quit: the
// program's private folders are removed and the single-copy lock is let go.
// Nothing is asked (no one may be there to answer): changes not saved are
// dropped. The handler only writes to a pipe that the GUI thread watches.
// For the life of the process; call on the GUI thread right before the
// event loop runs (a signal that comes earlier ends the process as before).
void quitOnTerminationSignals();

#endif
