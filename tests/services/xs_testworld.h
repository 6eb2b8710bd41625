#pragma once

#include "xs_base.h"

#include <QString>

// Starts the base service on a fresh data directory under the test's temporary folder.
namespace XsTest {

// A new, empty data directory for this test function.
QString freshDataDir();

// XS_BaseInitData for dataDir, with the log file inside it.
XS_BaseInitData initData(const QString& dataDir);

// XS_BaseService::initial on dataDir with worldFile (empty = the shipped demo world); the result.
int startBase(const QString& dataDir, const QString& worldFile = QString());

// A file of the fixtures folder.
QString fixture(const QString& name);

// Writes text into a new file of the test's temporary folder; its path.
QString writeTempFile(const QString& name, const QByteArray& text);

} // namespace XsTest
