#pragma once

#include <QString>
#include <QStringList>

// Whether this user can keep data at the places the client writes, asked before anything is
// opened: a folder the client cannot write in, or a file it can open only for reading, would
// otherwise be met later, as writes that fail one by one (or not be met at all, when the superuser
// runs it).
namespace KQ_Platform_WritableCheck {

// The first of paths this user cannot use as the client does: a folder it cannot list, enter or
// make files in, a file it cannot both read and write, either on a disk mounted read-only. Links
// are followed (the user's own link to another disk counts as its target). A path where nothing
// is yet, to be made, passes (its folder is asked about when listed too). "" when all pass.
QString firstUnwritable(const QStringList& paths);

} // namespace KQ_Platform_WritableCheck
