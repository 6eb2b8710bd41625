/*
 * Sends each modal step either to a replacement function or to the real dialog or menu. Four
 * process-wide std::function slots hold the replacements: the setters overwrite them, and each
 * step tests its own slot when it is called, so a change counts from the next step on.
 */
#include "kq_im_modalseam.h"

#include "kq_common_filedialog.h"
#include "kq_etpcontact_wetpcontact.h"

#include <QDialog>
#include <QMenu>

namespace {

KQ_IM_ModalSeam::FileChooser& fileChooser()
{
    // Built on first use, so a setter works even during static initialisation. It starts empty,
    // which selects the real dialog.
    static KQ_IM_ModalSeam::FileChooser chooser;
    return chooser;
}

KQ_IM_ModalSeam::DialogRunner& dialogRunner()
{
    static KQ_IM_ModalSeam::DialogRunner runner;
    return runner;
}

KQ_IM_ModalSeam::MenuRunner& menuRunner()
{
    static KQ_IM_ModalSeam::MenuRunner runner;
    return runner;
}

KQ_IM_ModalSeam::ContactPicker& contactPicker()
{
    static KQ_IM_ModalSeam::ContactPicker picker;
    return picker;
}

} // namespace

void KQ_IM_ModalSeam::setFileChooser(const FileChooser& chooser)
{
    // Assigning an empty function brings the real dialog back.
    fileChooser() = chooser;
}

void KQ_IM_ModalSeam::setDialogRunner(const DialogRunner& runner)
{
    dialogRunner() = runner;
}

void KQ_IM_ModalSeam::setMenuRunner(const MenuRunner& runner)
{
    menuRunner() = runner;
}

void KQ_IM_ModalSeam::setContactPicker(const ContactPicker& picker)
{
    contactPicker() = picker;
}

QString KQ_IM_ModalSeam::chooseFile(const QString& caption, const QString& folder, const QString& filter)
{
    if (fileChooser())
        return fileChooser()(caption, folder, filter);
    return KQ_Common_FileDialog::openFileName(caption, folder, filter);
}

int KQ_IM_ModalSeam::runDialog(QDialog* dialog)
{
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog->exec();
}

QAction* KQ_IM_ModalSeam::runMenu(QMenu* menu, QPoint at)
{
    if (menuRunner())
        return menuRunner()(menu, at);
    return menu->exec(at);
}

QList<KQ_Model_EtpContactData> KQ_IM_ModalSeam::pickContacts()
{
    if (contactPicker())
        return contactPicker()();
    QList<KQ_Model_EtpContactData> picked;
    // Selecting mode, no parent.
    auto* picker = new KQ_EtpContact_WEtpContact(0x100002, nullptr);
    // A zero result counts as a cancel and leaves the list empty. The picks are fetched before the
    // picker is deleted below.
    if (picker->exec() != 0)
        picker->slotResultDataList(picked);
    delete picker;
    return picked;
}
