#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The world files of road tests that start from the shipped demo world.

// The shipped demo world; empty when it cannot be read.
QJsonObject demoWorld();
// Adds a last personal contact group of the demo administrator with the members, written as the
// world file writes them (an account, or a name and a number).
void addContactGroup(QJsonObject& world, const QString& name, const QJsonArray& members);
// Writes the world to a file of that name in the test's temporary folder and gives it to the
// backend before the client starts; false when the world is empty or was not written.
bool useWorld(const QJsonObject& world, const QString& fileName);
