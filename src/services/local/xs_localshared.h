#pragma once

#include "xs_localbackend.h"

#include <QString>

// Helpers every part of the local backend uses; each source takes the ones it needs with a using
// declaration in its own unnamed namespace.
namespace XS_LocalShared {

// A key or name of the backend's stores and commands (all Latin-1).
inline QString k(const char* s)
{
    return QString::fromLatin1(s);
}

inline XS_LocalBackend* backend()
{
    return XS_LocalBackend::instance();
}

inline XS_LocalWorld& world()
{
    return XS_LocalBackend::instance()->world();
}

// The member limit of a multi-party chat.
constexpr int MaxMembers = 40;

} // namespace XS_LocalShared
