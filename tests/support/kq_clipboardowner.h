#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Bytes on the X clipboard under one format, offered by another program (kq_clipboardowner) as a
// browser or a picture viewer offers its copy: a paste then reads them over the X server, as it
// reads any other program's copy. The program serves until the object goes.
class KqClipboardOwner
{
public:
    KqClipboardOwner(const QString& format, const QByteArray& bytes);
    ~KqClipboardOwner();
    KqClipboardOwner(const KqClipboardOwner&) = delete;
    KqClipboardOwner& operator=(const KqClipboardOwner&) = delete;

    // Why the bytes are not on the clipboard (the program not found, not started, refused); empty
    // once they are.
    QString failure() const { return m_failure; }

private:
    QTemporaryDir m_folder;
    QProcess m_owner;
    QString m_failure;
};
