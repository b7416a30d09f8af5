#ifndef DRAVELLO_DOCUMENT_FREEDHEAP_H
#define DRAVELLO_DOCUMENT_FREEDHEAP_H

// Hands the pages of heap memory that is free back to the system, when
// there are enough of them to be worth it. The allocator keeps what a large
// sketch freed for the life of the process otherwise. The work runs off the GUI thread: called there, it goes to a
// worker, and calls made while that is pending share its run. Any thread.
void giveBackFreedHeap();

#endif
