#pragma once

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QMimeDatabase>

// The icons and type texts of what a file dialog lists, told from what the listing knows (a
// folder, a link, a file) and the name's extension alone: nothing listed is opened or read. Qt's own
// provider reads a file's first bytes to tell its type, which waits for good on a file that never
// gives them (/proc/kmsg, a device) and holds the dialog.
class KQ_Common_NameIconProvider : public QAbstractFileIconProvider
{
    Q_DECLARE_TR_FUNCTIONS(KQ_Common_NameIconProvider)

public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    // The type the name's extension gives; the default type when it gives none.
    QMimeType byName(const QFileInfo& info) const;

    QMimeDatabase m_types;
};
