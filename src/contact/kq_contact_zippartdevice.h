#pragma once

#include "kq_contact_sheetlimits.h"
#include "kq_contact_xmlbounds.h"

#include <quazip/quazipfile.h>

#include <QIODevice>

class QuaZip;

// One XML part of a zip (a workbook's sheet, its shared strings) as it inflates, handed to an XML
// reader a buffer at a time, never whole: its bytes count against the part's bound and the budget
// of the whole read, and are watched (KQ_Contact_XmlBounds) before the reader takes them. Past
// either, the part reads as ended there and outcome() says why; so does a part whose checksum
// fails once it is read to its end.
class KQ_Contact_ZipPartDevice : public QIODevice
{
public:
    // budget: the bytes the parts of this read may still inflate to, shared by them and lowered
    // by each; maxBytes: what this part may inflate to.
    KQ_Contact_ZipPartDevice(QuaZip& zip, qint64& budget, qint64 maxBytes);
    ~KQ_Contact_ZipPartDevice() override;

    bool isSequential() const override { return true; }

    // False when the zip has no such part, it cannot be inflated, or the size the zip gives it is
    // past the bounds (outcome() TooLarge then; the zip inflates no more than that size).
    bool openPart(const QString& name);
    // Reads what the XML reader left of the part (a well-formed one ends with its root), so that
    // a part the zip holds damaged is told by its checksum.
    void readToEnd();
    // Read while the part was within its bounds and whole so far; TooLarge or Unreadable once not.
    KQ_Contact_SheetLimits::Outcome outcome() const { return m_outcome; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QuaZip& m_zip;
    QuaZipFile m_file;
    qint64& m_budget;
    const qint64 m_maxBytes;
    qint64 m_read = 0;
    KQ_Contact_XmlBounds m_bounds;
    KQ_Contact_SheetLimits::Outcome m_outcome = KQ_Contact_SheetLimits::Outcome::Read;
    bool m_ended = false;
};
