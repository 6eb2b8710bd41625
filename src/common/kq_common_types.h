#pragma once

// Codes shared across the client's settings and presence.

// The user's own presence. 3 is not used; any other value shows as offline.
enum KqStatusType : int {
    KQ_STATUS_ONLINE = 0,
    KQ_STATUS_BUSY = 1,
    KQ_STATUS_AWAY = 2,
    KQ_STATUS_OFFLINE = 4,
};

// The volumes kept in the settings (the call widgets use 0x400 / 0x800 instead).
enum EnVolumeType : int {
    VOLUME_MICROPHONE = 0,
    VOLUME_SPEAKER = 1,
};

// Which key sends a chat message.
enum SENDMODEL : int {
    SEND_ENTER = 0,      // Enter sends, Ctrl+Enter breaks the line
    SEND_CTRL_ENTER = 1, // Ctrl+Enter sends, Enter breaks the line
};
