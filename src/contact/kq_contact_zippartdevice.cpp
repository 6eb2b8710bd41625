/*
 * Inflates one zip entry step by step and lets through only bytes that keep to the size bounds and
 * the XML watch. openPart() has to succeed first; readData() then charges each buffer to the part
 * and to the shared budget before handing it over. The first breach stays in m_outcome and later
 * reads give -1, so only outcome() tells a plain end from a failure.
 */
#include "kq_contact_zippartdevice.h"

#include <quazip/quazip.h>
#include <quazip/quazipfileinfo.h>

namespace {

using Outcome = KQ_Contact_SheetLimits::Outcome;

} // namespace

KQ_Contact_ZipPartDevice::KQ_Contact_ZipPartDevice(QuaZip& zip, qint64& budget, qint64 maxBytes)
    : m_zip(zip)
    , m_file(&zip)
    , m_budget(budget)
    , m_maxBytes(maxBytes)
{
}

KQ_Contact_ZipPartDevice::~KQ_Contact_ZipPartDevice()
{
    if (m_file.isOpen())
        m_file.close();
}

bool KQ_Contact_ZipPartDevice::openPart(const QString& name)
{
    QuaZipFileInfo64 info;
    if (!m_zip.setCurrentFile(name, QuaZip::csInsensitive) || !m_zip.getCurrentFileInfo(&info))
        return false;
    // The inner qMax keeps an overdrawn budget from turning into a huge unsigned bound.
    if (info.uncompressedSize > quint64(qMin(m_maxBytes, qMax<qint64>(m_budget, 0)))) {
        m_outcome = Outcome::TooLarge;
        return false;
    }
    // Unbuffered, QIODevice holds nothing back, so readToEnd() can call readData() directly and go
    // on where the last read stopped.
    return m_file.open(QIODevice::ReadOnly) && open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void KQ_Contact_ZipPartDevice::readToEnd()
{
    char buffer[16384];
    while (m_outcome == Outcome::Read && readData(buffer, sizeof buffer) > 0) {
    }
}

qint64 KQ_Contact_ZipPartDevice::readData(char* data, qint64 maxSize)
{
    if (m_outcome != Outcome::Read || m_ended)
        return -1;
    const qint64 got = m_file.read(data, maxSize);
    if (got <= 0) {
        m_ended = true;
        // QuaZip reports a checksum mismatch on closing, so the error is asked for after close().
        m_file.close();
        if (got < 0 || m_file.getZipError() != UNZ_OK)
            m_outcome = Outcome::Unreadable;
        return -1;
    }
    m_read += got;
    m_budget -= got;
    if (m_read > m_maxBytes || m_budget < 0) {
        m_outcome = Outcome::TooLarge;
        return -1;
    }
    switch (m_bounds.take(QByteArrayView(data, got))) {
    case KQ_Contact_XmlBounds::Verdict::Within:
        return got;
    case KQ_Contact_XmlBounds::Verdict::TooLarge:
        m_outcome = Outcome::TooLarge;
        return -1;
    case KQ_Contact_XmlBounds::Verdict::Unreadable:
        break;
    }
    m_outcome = Outcome::Unreadable;
    return -1;
}
