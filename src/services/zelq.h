#pragma once

// Basic types and the logging calls of the service libraries.

#include <QtGlobal>

class QString;

// 32-bit unsigned: contact ids, call ids, counts and result codes. All bits set (0xFFFFFFFF) is
// the "-1" of the service: no contact, no call.
typedef quint32 ZELQ_ULONG;
// Result codes and kinds.
typedef qint32 ZELQ_INT;
// 0 or 1.
typedef qint32 ZELQ_BOOL;

#define ZELQ_TRUE 1
#define ZELQ_FALSE 0

// The "-1" of ZELQ_ULONG.
constexpr ZELQ_ULONG ZELQ_INVALID_ID = 0xFFFFFFFFu;

// Platform logging: one line in the service log file (XS_BaseInitData::logFilePath), safe from any
// thread. The format is fixed text; outside text (names, numbers) goes in only as %s arguments,
// and passwords or message bodies never at all. Returns the number of bytes written, -1 when the
// line could not be written (no log file yet, or a write error).
int ZELQ_LogInfoStr(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
int ZELQ_LogErrStr(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Where the two calls above write; set by XS_BaseService::initial. An empty path stops logging.
void ZELQ_LogSetFilePath(const QString& path);
