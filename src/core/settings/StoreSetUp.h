#pragma once

struct TStore;
class TProgramSettings;

// Steps of the start-up sequence that need no window. What they change in the program settings
// is saved by the caller, with the rest of start-up's changes.

// Resets the option lists once for a store made by an older release: when the option-list file
// exists and the settings have no upgrade marker, the file goes and the marker is set.
void RunUpgradeStep(const TStore& store, TProgramSettings& settings);

// Creates the store's missing folders; throws EFileError when one cannot be made.
void CreateStoreFolders(const TStore& store);

// Writes the built-in option lists when the option-list file is missing, and marks them as this
// release's.
void EnsureOptionLists(const TStore& store, TProgramSettings& settings);

// Deletes what saves cut off by a kill or a power cut left behind: temporary files of the
// program's own pattern ("Profiles.dat.Ab12Cd") beside the store's files.
void RemoveSaveLeftovers(const TStore& store);
