#pragma once

#include <QByteArray>
#include <QString>

// A settings model of its own over an application directory of the test (its customisation file
// written from the given text, zh_CN and en_US offered), registered in place of the one before,
// with the language chosen and a user's file open.
void kqUseCustomisedModel(const QString& appDir, const QString& customisation, const QString& language = QStringLiteral("zh_CN"));

// Writes a file, making its folder.
bool kqWriteFile(const QString& path, const QByteArray& content);
