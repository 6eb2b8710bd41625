// The contact tree's file operations: CSV and Outlook imports, whose rows an importer adds in
// slices and reports in a result window, and the export of chosen groups.
#include "kq_contact_wcontactview.h"

#include "kq_common_functions.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_contact_contactimporter.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_imorexcontactinfo.h"
#include "kq_contact_loadincompsition.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wloadinoutlookselect.h"
#include "kq_contact_wloadinselect.h"
#include "kq_contact_wloadout.h"
#include "kq_contact_wprogress.h"
#include "kq_model_uisetting.h"

#include <QDir>
#include <QFileInfo>

void KQ_Contact_WContactView::slotLoadinContact()
{
    auto* dialog = new KQ_Contact_WLoadinSelect();
    connect(dialog, &KQ_Contact_WLoadinSelect::sigLoadinFile, this,
            qOverload<QString>(&KQ_Contact_WContactView::slotLoadinFile));
    dialog->exec();
    delete dialog;
}

void KQ_Contact_WContactView::slotLoadinFile(QString filename)
{
    if (!m_csvReader) {
        m_csvReader = new KQ_Contact_ImOrExContactInfo();
        connect(m_csvReader, &KQ_Contact_ImOrExContactInfo::sigEmptyItemCount, this,
                &KQ_Contact_WContactView::slotImportContactsRst);
        connect(m_csvReader, &KQ_Contact_ImOrExContactInfo::sigImportContacts, this,
                qOverload<QVector<Datastruct>>(&KQ_Contact_WContactView::slotLoadinContact));
        connect(m_csvReader, &KQ_Contact_ImOrExContactInfo::sigUnreadableData, this, [] {
            showTipsDialog(settingBorderWidth(), tr("文件中没有可读取的联系人数据，未导入任何内容。请检查文件后再试！"));
        });
        connect(m_csvReader, &KQ_Contact_ImOrExContactInfo::sigFileTooLarge, this, [](qint64 limit) {
            showTipsDialog(settingBorderWidth(), tr("文件过大，未导入任何内容：联系人文件最大为%1 MB。请将其拆分为几个文件后分别导入！")
                                                     .arg(limit / (1024 * 1024)));
        });
        connect(m_csvReader, &KQ_Contact_ImOrExContactInfo::sigTooManyRows, this, [](int limit) {
            showTipsDialog(settingBorderWidth(), tr("文件中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个文件后分别导入！")
                                                     .arg(limit));
        });
    }
    m_importSource = QFileInfo(filename).fileName();
    m_csvReader->ImportDateFromFile(filename);
}

void KQ_Contact_WContactView::slotImportContactsRst(int, int)
{
    showTipsDialog(settingBorderWidth(), tr("导入表格中有联系人分组或服务id未填写全，请检查文件后再试！"));
}

void KQ_Contact_WContactView::slotLoadInOutlookContact()
{
    auto* dialog = new KQ_Contact_WLoadinOutlookSelect();
    connect(dialog, &KQ_Contact_WLoadinOutlookSelect::sigLoadinFile, this,
            qOverload<QString, QString>(&KQ_Contact_WContactView::slotLoadinFile));
    connect(dialog, &KQ_Contact_WLoadinOutlookSelect::sigCreateGroup, this, &KQ_Contact_WContactView::slotCreateContactGroup);
    dialog->exec();
    delete dialog;
}

void KQ_Contact_WContactView::slotLoadinFile(QString filename, QString groupName)
{
    m_importSource = QFileInfo(filename).fileName();
    auto* preview = new KQ_Contact_LoadinCompsition(filename, groupName);
    const KQ_Contact_SheetLimits::Outcome outcome = preview->readOutcome();
    if (outcome != KQ_Contact_SheetLimits::Outcome::Read) {
        delete preview;
        // As for a contact file: a sheet past what one import takes is told as such.
        if (outcome == KQ_Contact_SheetLimits::Outcome::TooManyLines)
            showTipsDialog(settingBorderWidth(), tr("工作簿中的联系人过多，未导入任何内容：一次最多导入%1个联系人。请将其拆分为几个工作簿后分别导入！")
                                                     .arg(KQ_Contact_SheetLimits::MaxContacts));
        else if (outcome == KQ_Contact_SheetLimits::Outcome::TooLarge)
            showTipsDialog(settingBorderWidth(), tr("工作簿过大，未导入任何内容：其联系人表的内容超过了一次导入所能读取的量。请将其拆分为几个工作簿后分别导入！"));
        else
            showTipsDialog(settingBorderWidth(), tr("无法读取该工作簿，请检查文件后再试！"));
        return;
    }
    connect(preview, &KQ_Contact_LoadinCompsition::sigLoadinContact, this,
            qOverload<QVector<Datastruct>>(&KQ_Contact_WContactView::slotLoadinContact));
    preview->exec();
    delete preview;
}

void KQ_Contact_WContactView::slotLoadinContact(QVector<Datastruct> list)
{
    if (list.isEmpty()) {
        showTipsDialog(settingBorderWidth(), tr("未读取到联系人数据，请检查文件后再试！"));
        return;
    }
    // Each import's window has a key of its own, so that two imports of one size both keep theirs.
    static int imports = 0;
    const QPointer<KQ_Contact_WLoadinDetail> window = new KQ_Contact_WLoadinDetail(int(list.size()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QSharedPointer<QObject> hold = kqSharedObject(static_cast<QObject*>(window.data()));
    KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("wdetail_%1").arg(++imports), hold);
    // The window shows the import's progress from its start; the importer reports each row to it
    // (this import's own reports only: the service's later answers would count rows twice).
    window->show();
    auto* importer = new KQ_Contact_ContactImporter(this, list, window.data(), m_importSource);
    // Told once the import is over (its last slice has returned), not in the middle of a slice.
    connect(
        importer, &KQ_Contact_ContactImporter::sigRowsNotStored, this,
        [](int rows) {
            showTipsDialog(settingBorderWidth(),
                           tr("有%1个联系人未能保存，未导入：本地数据无法写入，磁盘空间可能不足。请释放空间后再次导入该文件，已导入的联系人会显示为已存在。")
                               .arg(rows));
        },
        Qt::QueuedConnection);
    importer->start();
}

void KQ_Contact_WContactView::slotLoadOutContact()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    // The groups as the list shows them; a group without a row yet comes after them.
    QStringList names;
    if (model()) {
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (const KQ_Contact_GroupItemWidget* widget = groupWidget(model()->index(row, 0)))
                names << widget->groupName();
        }
    }
    for (const QString& name : service->getGroupNames()) {
        if (!names.contains(name))
            names << name;
    }
    auto* dialog = new KQ_Contact_WLoadOut(names);
    connect(dialog, &KQ_Contact_WLoadOut::sigLoadOutContact, this,
            qOverload<QStringList>(&KQ_Contact_WContactView::slotLoadOutContact));
    dialog->exec();
    delete dialog;
}

void KQ_Contact_WContactView::slotLoadOutContact(QStringList list)
{
    QString dir = m_setting ? m_setting->getLastOpenPath() : QString();
    // Before the first export the user's home, not the folder the program was started in.
    if (dir.isEmpty())
        dir = QDir::homePath();
    const QString file = KQ_Contact_FileDialogs::saveFileName(this, tr("导出联系人"), dir, QStringLiteral("*.csv"));
    if (file.isEmpty())
        return;
    if (m_setting)
        m_setting->setLastOpenPath(QFileInfo(file).absolutePath());
    auto* progress = new KQ_Contact_WProgress(list, file);
    progress->exec();
    const bool finished = progress->isFinished();
    delete progress;
    showTipsDialog(settingBorderWidth(), finished ? tr("导出联系人成功！") : tr("导出联系人失败！"));
}
