#pragma once

// The one voice-clip player of the process (AMR-NB files, see KQ_Common_AmrClip). startPlayer
// blocks its thread until the clip has played or a stop comes; the chat's and the history's voice
// rows run it in a thread of their own and stop it from the GUI thread. startPlayer and
// stopPlayer are exported from the executable under these plain names.

extern "C" {
// Plays the clip at the UTF-8 path; the window handle is not needed on this platform. -1 when
// the file cannot be opened, is no AMR-NB clip, or its samples or decoder cannot be had; 0
// otherwise: played, stopped, no frame in it, or no sound device (then nothing sounds).
int startPlayer(int windowHandle, const char* filePath);
// Ends every clip asked for before it, also one still being read or decoded; returns at once, 0.
int stopPlayer();
}

// The same for a clip asked for when voicePlayerStops() gave the number: a stop that comes
// between the asking and the thread's start still ends it.
int startPlayerAfter(unsigned stops, int windowHandle, const char* filePath);
// How many stops there have been; taken when a clip is asked for.
unsigned voicePlayerStops();
// Ends whatever clip plays anywhere in the client; what a row calls before it plays its own.
int stopVoicePlayer();

// Tests: told by the playing thread after each frame it has read (pass 1, counting) or decoded
// (pass 2), numbered from 0; nullptr for none.
void setVoicePlayerFrameObserver(void (*observer)(int pass, int frame));
