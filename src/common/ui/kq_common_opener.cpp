/*
 * Hands files, folders and links to the desktop and, when that fails, tells the user in a modal
 * dialog and returns false. Each opener builds its own message, and tell shows it. Paths are
 * converted to forward slashes for URLs and to the platform's separators for display.
 */
#include "kq_common_opener.h"

#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"
#include "kq_platform_showinfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool KQ_Common_Opener::openFile(const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(path))))
        return true;
    tell(tr("无法打开文件：本机没有能打开它的程序。文件在：%1").arg(QDir::toNativeSeparators(path)));
    return false;
}

bool KQ_Common_Opener::showInFolder(const QString& path)
{
    if (KQ_Platform_ShowInFolder::instance()->show(QDir::toNativeSeparators(path)))
        return true;
    tell(tr("无法打开文件夹：本机没有文件管理器。文件在：%1").arg(QDir::toNativeSeparators(path)));
    return false;
}

bool KQ_Common_Opener::openFolder(const QString& folder)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(folder))))
        return true;
    tell(tr("无法打开文件夹：本机没有文件管理器。文件夹在：%1").arg(QDir::toNativeSeparators(folder)));
    return false;
}

bool KQ_Common_Opener::openLink(const QUrl& url, bool showAddress)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // Any user name and password in the address are left out of the message.
    tell(showAddress ? tr("无法打开链接：本机没有浏览器。链接：%1").arg(url.toString(QUrl::RemoveUserInfo))
                     : tr("无法打开网页：本机没有浏览器。"));
    return false;
}

void KQ_Common_Opener::tellFolderNotMade(const QString& folder)
{
    tell(tr("无法创建文件夹：%1").arg(QDir::toNativeSeparators(folder)));
}

void KQ_Common_Opener::tell(const QString& text)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Without settings the dialog gets a border width of 0, so a failure can still be reported.
    auto* tips = new KQ_Common_TipsDialog(setting ? setting->getBorderWidth() : 0, text);
    tips->hideCancelButton();
    // Blocks in a nested event loop until the dialog is closed, so callers get their false only
    // after that.
    tips->exec();
    delete tips;
}
