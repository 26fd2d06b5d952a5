#pragma once

struct TStore;

// Steps of the start-up sequence that need no window.

// Resets the option lists once for a store made by an older release: when the option-list file
// exists and the settings file has no upgrade marker, the file goes and the marker is set.
void RunUpgradeStep(const TStore& store);

// Creates the store's missing folders; throws EFileError when one cannot be made.
void CreateStoreFolders(const TStore& store);

// Writes the built-in option lists when the option-list file is missing, and marks them as this
// release's.
void EnsureOptionLists(const TStore& store);

// Deletes what saves cut off by a kill or a power cut left behind: temporary files of the
// program's own pattern ("Profiles.dat.Ab12Cd") beside the store's files.
void RemoveSaveLeftovers(const TStore& store);
