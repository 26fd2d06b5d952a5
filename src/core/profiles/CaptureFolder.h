#pragma once

#include <QString>

class TUseIni;
struct TStore;

// Where DOSBox puts a profile's screenshots and recordings. Every profile has a folder of its own
// in the store's capture folder, named after its file, unless it names another one; the
// configuration always gives DOSBox that folder as an absolute path, so nothing lands beside
// wherever DOSBox happens to run.

// "<store>/Capture/<the profile file's name without extension>".
QString OwnCaptureFolder(const TStore& store, const QString& profileFile);

// The folder a profile's captures go to: its [dosbox] captures, a relative one taken inside the
// store; its own folder when it names none.
QString CaptureFolderOf(const TStore& store, const TUseIni& profile);

// True when the captures value of a profile in the making names no folder of its own: nothing, a
// relative folder, or the store's capture folder that every template names. Such a profile gets
// its own folder.
bool NamesNoOwnCaptureFolder(const TStore& store, const QString& captures);

// Gives a profile whose captures name no folder its own folder.
void GiveOwnCaptureFolder(const TStore& store, TUseIni& profile);
// Makes the folder a profile's captures go to when it is missing.
void MakeCaptureFolder(const TStore& store, const TUseIni& profile);
