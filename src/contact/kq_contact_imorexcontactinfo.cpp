#include "kq_contact_imorexcontactinfo.h"

#include "kq_contact_csvcodec.h"

#include <QDebug>
#include <QFile>

KQ_Contact_ImOrExContactInfo::KQ_Contact_ImOrExContactInfo(QObject* parent)
    : QObject(parent)
{
}

KQ_Contact_ImOrExContactInfo::~KQ_Contact_ImOrExContactInfo() = default;

QVector<Datastruct> KQ_Contact_ImOrExContactInfo::rowsOf(const QString& text)
{
    QList<QStringList> lines = KQ_Contact_CsvCodec::parse(text);
    QVector<Datastruct> rows;
    if (lines.isEmpty())
        return rows;
    lines.removeFirst();   // the title line
    rows.reserve(lines.size());
    for (const QStringList& cells : lines) {
        const auto at = [&cells](int column) {
            return column < cells.size() ? KQ_Contact_CsvCodec::unguardCell(cells.at(column)) : QString();
        };
        Datastruct row;
        row.groupName = at(0);
        row.contact.name = at(1);
        row.contact.email = at(7);
        row.contact.mobileNumber = at(8);
        row.contact.companyNumber = at(9);
        row.contact.homeNumber = at(10);
        row.contact.faxNumber = at(11);
        row.contact.otherNumber = at(12);
        rows.append(row);
    }
    return rows;
}

bool KQ_Contact_ImOrExContactInfo::ImportDateFromFile(QString path)
{
    m_contactList.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "KQ_Contact_ImOrExContactInfo::ImportDateFromFile" << "db open failed!";
        return false;
    }
    m_contactList = rowsOf(KQ_Contact_CsvCodec::decode(file.readAll()));
    int withoutGroup = 0;
    for (const Datastruct& row : m_contactList) {
        if (row.groupName.isEmpty())
            ++withoutGroup;
    }
    if (withoutGroup > 0) {
        emit sigEmptyItemCount(withoutGroup, 0);
        return false;
    }
    emit sigImportContacts(m_contactList);
    return true;
}
