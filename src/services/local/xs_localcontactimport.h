#pragma once

#include "xs_contact.h"

#include <QString>

// One import of many contacts by the signed-in user: its row in contact_imports says how far its
// stored batches got; each batch, with that row, is one transaction. The row goes when the import
// finishes; one left behind (the client was killed) is told at the next sign-in. A marked import
// also has its mark in the account's folder (XS_LocalImportMarkers), which goes first as it
// finishes: a row that a full disk keeps from being deleted then is dropped later without a word.
//
// Chosen result (XS_LocalControl::setResult / setNextResult): "XS_ContactImport::addBatch" with a
// non-zero result refuses the batch (nothing of it stored, false).
class XS_LocalContactImport : public XS_ContactImport
{
    Q_OBJECT
public:
    XS_LocalContactImport(const QString& owner, qint64 importId, bool marked, QObject* parent = nullptr);
    ~XS_LocalContactImport() override;

    bool addBatch(QList<XS_ContactImportEntry>& entries, QStringList& newGroups) override;
    void finish() override;

    qint64 importId() const { return m_importId; }
    bool isFinished() const { return m_finished; }

private:
    // Decides every entry against the contacts stored and the entries before it; the records to
    // store get their account's form. Reads only.
    void judge(QList<XS_ContactImportEntry>& entries, QList<QString>& accounts) const;

    QString m_owner;
    qint64 m_importId;
    bool m_marked;
    bool m_finished = false;
};
