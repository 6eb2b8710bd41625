#include "kq_contact_filedialogs.h"

#include <QFileDialog>

namespace {

KQ_Contact_FileDialogs::Chooser& chooser()
{
    static KQ_Contact_FileDialogs::Chooser current;
    return current;
}

} // namespace

void KQ_Contact_FileDialogs::setChooser(Chooser replacement)
{
    chooser() = std::move(replacement);
}

QString KQ_Contact_FileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    if (chooser())
        return chooser()(Open, parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString KQ_Contact_FileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                             const QString& filter)
{
    if (chooser())
        return chooser()(Save, parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}
