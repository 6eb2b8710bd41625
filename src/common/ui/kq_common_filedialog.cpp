#include "kq_common_filedialog.h"

#include "kq_common_nameiconprovider.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

namespace {

// Qt's dialog with the client's overwrite question in place of its own message box.
class ClientFileDialog : public QFileDialog
{
public:
    ClientFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter, AcceptMode mode,
                     FileMode files)
        : QFileDialog(parent, caption, start, filter)
    {
        setAcceptMode(mode);
        setFileMode(files);
        if (files == Directory)
            setOptions(ShowDirsOnly | DontResolveSymlinks);
        setOption(DontConfirmOverwrite);
        setWindowTitle(caption);
        KQ_Common_FileDialog::fitDetailColumns(this);
        KQ_Common_FileDialog::listByName(this);
    }

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        if (acceptMode() == AcceptSave && QFileInfo(chosen).isFile()) {
            // Held as the dialog holds: no more of the client than the window that asked.
            QPointer<KQ_Common_TipsDialog> question = new KQ_Common_TipsDialog(
                settingBorderWidth(), KQ_Common_FileDialog::tr("%1 已存在，要替换它吗？").arg(QFileInfo(chosen).fileName()),
                parentWidget() ? this : nullptr);
            question->setWindowTitle(windowTitle());
            const int answer = KQ_Common_FileDialog::execHolding(question);
            delete question.data();
            if (answer != QDialog::Accepted)
                return;
        }
        QFileDialog::accept();
    }
};

QString runFileDialog(QWidget* asking, const QString& caption, const QString& start, const QString& filter,
                      QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    // Asked for a window, the dialog holds that window alone: the rest of the client, and the
    // notices that come meanwhile (a call to answer), stay in the user's hands. That window may
    // close while the dialog is open (its chat closed, its offer gone), taking the dialog along.
    QPointer<ClientFileDialog> dialog = new ClientFileDialog(asking ? asking->window() : nullptr, caption, start, filter, mode, files);
    const bool chosen = KQ_Common_FileDialog::execHolding(dialog) == QDialog::Accepted;
    if (!dialog)
        return QString();
    const QString path = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return path;
}

} // namespace

int KQ_Common_FileDialog::execHolding(QDialog* dialog)
{
    if (dialog->parentWidget())
        dialog->setWindowModality(Qt::WindowModal);
    const QPointer<QDialog> guard(dialog);
    const int result = dialog->exec();
    return guard ? result : int(QDialog::Rejected);
}

void KQ_Common_FileDialog::fitDetailColumns(QFileDialog* dialog)
{
    // Qt sizes the size, type and date columns for its own font; the client's sheet draws the
    // rows larger: they take what their texts need, the name the rest.
    if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (const int column : {1, 2, 3})
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QString KQ_Common_FileDialog::startFolder(const QString& fallback)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString last = setting ? setting->getLastOpenPath() : QString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QDir::toNativeSeparators(last);
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir())
        return QDir::toNativeSeparators(fallback);
    return QDir::toNativeSeparators(QDir::homePath());
}

void KQ_Common_FileDialog::remember(const QString& chosenFile)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (setting && !chosenFile.isEmpty())
        setting->setLastOpenPath(QFileInfo(chosenFile).dir().path());
}

void KQ_Common_FileDialog::listByName(QFileDialog* dialog)
{
    // One for every dialog, living as long as the client: a dialog's listing may still ask it
    // from its own thread while the dialog goes.
    static KQ_Common_NameIconProvider provider;
    dialog->setIconProvider(&provider);
}

QString KQ_Common_FileDialog::openFileName(const QString& caption, const QString& folder, const QString& filter, QWidget* asking)
{
    return runFileDialog(asking, caption, folder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
}

QString KQ_Common_FileDialog::folderName(const QString& caption, const QString& start, QWidget* asking)
{
    return runFileDialog(asking, caption, start, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
}

QString KQ_Common_FileDialog::saveFileName(const QString& caption, const QString& start, const QString& filter,
                                           QWidget* asking)
{
    return runFileDialog(asking, caption, start, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}
