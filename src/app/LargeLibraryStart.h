#pragma once

#include <QString>

// A library of thousands of games fills its list with tens of megabytes of small blocks, and on
// first touch each 4 KB page of them costs a page fault: at 50,000 games a fifth of the start. glibc
// gives malloc's memory transparent huge pages when told so at a process's start. For a library
// whose index is large, the program starts itself again once, so told (a start costs ~25 ms more,
// which only a large library wins back); DOSBox, started from it, inherits the setting.
// Returns only when the program goes on as it is.
void StartAgainForALargeLibrary(char** argv, const QString& buildFolder);
