#pragma once

#include <QByteArray>
#include <QString>

// The contact file templates shipped in the application directory: their title line (16
// columns) in the interface language.
namespace KQ_Contact_CsvTemplate {

// "res/contacts_templateCh.csv" for zh_CN, "…Ru.csv" for ru_RU, "…En.csv" for every other
// language, in the application directory.
QString path();
// Copies the template to target, replacing it only once the copy is whole. A missing template or
// a failed write is logged with the caller's name, and the target stays as it was.
bool copyTo(const QString& target, const char* caller);

} // namespace KQ_Contact_CsvTemplate
