#pragma once

// The one voice-clip player of the process (AMR-NB files). startPlayer blocks its thread until
// the clip has played or a stop comes; the chat's and the history's voice rows run it in a
// thread of their own and stop it from the GUI thread.

// Plays the clip; the window handle is not needed on this platform. 0 when the clip played or was
// stopped, -1 when the file is no AMR-NB clip.
int startPlayer(int windowHandle, const char* filePath);
// The same for a clip asked for when voicePlayerStops() gave the number: a stop that comes
// between the asking and the thread's start still ends it.
int startPlayerAfter(unsigned stops, int windowHandle, const char* filePath);
// How many stops there have been; taken when a clip is asked for.
unsigned voicePlayerStops();
// Ends the clip that plays, also while it is being decoded; 0.
int stopPlayer();
// Ends whatever clip plays anywhere in the client; what a row calls before it plays its own.
int stopVoicePlayer();
