#pragma once

#include <QString>

class KQ_IM_ControlState;

// The name the video window and its bar give the peer of the window's call: the key is the
// state's id, else its number (empty for neither); the contact service's name of the key, else
// the key; the remark name the user gave the person replaces either.
QString peerDisplayName(const KQ_IM_ControlState& state);
