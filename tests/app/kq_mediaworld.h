#pragma once

#include <QJsonArray>
#include <QString>

// The demo world with fake cameras in place of the machine's (an empty list: no camera), written
// to a file of the test's temporary folder and given to the backend before the client starts.
// The microphones and speakers stay the machine's. False when the demo world cannot be read.
bool useDemoWorldWithCameras(const QJsonArray& cameras);
