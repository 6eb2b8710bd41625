#include "kq_setting_wfilepathmanage.h"

#include "kq_common_opener.h"

#include "kq_common_filedialog.h"
#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_platform_privatefiles.h"
#include "kq_setting_functions.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

KQ_Setting_WFilePathManage::FolderChooser& folderChooser()
{
    static KQ_Setting_WFilePathManage::FolderChooser chooser;
    return chooser;
}

} // namespace

KQ_Setting_WFilePathManage::KQ_Setting_WFilePathManage(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WFilePathManage"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wfilepathmanage_ru.qss")));

    m_PathEditAndShow = new QLineEdit(this);
    m_PathEditAndShow->setObjectName(QStringLiteral("m_PathEditAndShow"));
    m_PathEditAndShow->setReadOnly(true);
    m_PathEditAndShow->setContextMenuPolicy(Qt::NoContextMenu);
    m_filePathModify = newButton(this, "m_filePathModify", tr("浏览"));
    m_fileOpen = newButton(this, "m_fileOpen", tr("打开"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_PathEditAndShow);
    row->addSpacing(1);
    row->addWidget(m_filePathModify);
    row->addSpacing(4);
    row->addWidget(m_fileOpen);

    connect(m_filePathModify, &QPushButton::clicked, this, &KQ_Setting_WFilePathManage::slotFilePathModify);
    connect(m_fileOpen, &QPushButton::clicked, this, &KQ_Setting_WFilePathManage::slotFileOpen);
}

KQ_Setting_WFilePathManage::~KQ_Setting_WFilePathManage() = default;

void KQ_Setting_WFilePathManage::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void KQ_Setting_WFilePathManage::setOpenOnly(bool openOnly)
{
    m_filePathModify->setVisible(!openOnly);
    m_fileOpen->setProperty("openonly", QStringLiteral("onlyopen"));
    repolishWidget(this);
}

void KQ_Setting_WFilePathManage::setPath(QString path)
{
    m_path = path;
    m_PathEditAndShow->setText(path);
    m_PathEditAndShow->setCursorPosition(0);
}

void KQ_Setting_WFilePathManage::slotFileOpen()
{
    if (m_path.isEmpty())
        return;
    const QString folder = QDir::fromNativeSeparators(m_PathEditAndShow->text());
    // A folder nothing has written to yet (the data files' one at first) is made, so that the
    // desktop has a folder to show: the user's alone (0700) as every folder the client keeps,
    // and never through another user's link on the way (the folder for received files may be
    // named in a folder others share).
    if (!QFileInfo(folder).isDir() && !KQ_Platform_PrivateFiles::makeDir(folder)) {
        qDebug() << "KQ_Setting_WFilePathManage::slotFileOpen: cannot make" << folder;
        KQ_Common_Opener::tellFolderNotMade(folder);
        return;
    }
    // The folder goes to the desktop as a file address, never into a command line.
    KQ_Common_Opener::openFolder(folder);
}

void KQ_Setting_WFilePathManage::slotFilePathModify()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    const QString start = setting ? setting->getLastOpenPath() : QString();
    const QString caption = tr("选择文件存放路径");
    const QString chosen = folderChooser()
        ? folderChooser()(this, caption, start)
        : KQ_Common_FileDialog::folderName(caption, start, this);
    if (chosen.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(chosen);
    if (setting) {
        setting->setLastOpenPath(chosen);
        setting->slotsetFileSavePath(shown);
    }
    setPath(shown);
}
