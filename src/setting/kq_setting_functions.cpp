#include "kq_setting_functions.h"

#include "kq_common_instancemgr.h"
#include "kq_setting.h"
#include "kq_setting_wversionupdateabout.h"
#include "kq_model_uisetting.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

QSharedPointer<KQ_Model_UISetting> existingUISetting()
{
    // The cast gives null both when nothing is registered under the name and when the object is of
    // another type.
    return qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
}

int borderWidth()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    return setting ? setting->getBorderWidth() : 20;
}

QString cutVersionText(QString version)
{
    const qsizetype dash = version.indexOf(QLatin1Char('-'));
    if (dash >= 0 && dash - 3 >= 0)
        version = version.left(dash - 3);
    version.remove(QLatin1Char('V'));
    return version;
}

QString shownClientVersion()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (setting && setting->isRcsVersion())
        return QStringLiteral("1.7.13");
    return QStringLiteral("V1.1.1.6-01010100");
}

QPixmap aboutLogoPixmap()
{
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (!setting)
        return QPixmap();
    QPixmap logo;
    const QString path = setting->getAboutLogo();
    if (path.isEmpty() || !logo.load(path))
        logo.load(QStringLiteral(":/image/setting/z-popup-aboutus.png"));
    return logo;
}

QString copyrightLabelText()
{
    QString url;
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        url = setting->getCopyRightUrl();
    // Escaping keeps a quote in the address from ending the href. Both values go in through one
    // arg call, so a "%2" within the address, as in "%20", is not taken for the second marker.
    return QCoreApplication::translate("KQ_Setting_WAbout", "版权所有 © Morvex。保留所有权利。")
        + QStringLiteral("<br/><a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), QCoreApplication::translate("KQ_Setting_WAbout", "服务条款"));
}

void openCopyrightLink(const QString& url, QDialog* dialog)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    KQ_Setting::getInstance()->slotShowCopyRightWidget();
    // A dialog run by exec blocks input to other windows, so it has to end before the terms window
    // can be used.
    dialog->reject();
}

QPushButton* newButton(QWidget* parent, const char* objectName, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QLabel* newLabel(QWidget* parent, const char* objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

QHBoxLayout* closeButtonRow(QPushButton* closeButton)
{
    // The row has no parent yet; the caller must add it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 4, 0);
    row->addStretch(1);
    row->addWidget(closeButton);
    return row;
}

QLabel* newLogoLabel(QWidget* parent)
{
    QLabel* logo = newLabel(parent, "m_logoLabel");
    logo->setPixmap(aboutLogoPixmap());
    return logo;
}

QLabel* newCopyrightLabel(QWidget* parent)
{
    QLabel* label = newLabel(parent, "m_copyrightLabel", copyrightLabelText());
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

void showReleaseNotes(const QString& notes)
{
    KQ_Setting_WVersionUpdateAbout about;
    about.setNotes(notes);
    about.exec();
}

bool cutTextBeforeCursor(QTextEdit* edit, int limit)
{
    QString text = edit->toPlainText();
    if (text.size() <= limit)
        return false;
    const int cursor = edit->textCursor().position();
    // With limit 5, "abcXYdef" and the cursor at 5, the surplus is 3: "cXY" goes, leaving "abdef"
    // and the cursor at 2. With the cursor at 1 only "a" can go, and the truncation below leaves
    // "bcXYd".
    const int start = qMax(0, cursor - int(text.size() - limit));
    text.remove(start, cursor - start);
    if (text.size() > limit)
        text.truncate(limit);
    // setPlainText would emit textChanged and re-enter a handler that calls this function. It also
    // moves the cursor to the start, so the position is set again afterwards.
    const QSignalBlocker blocker(edit);
    edit->setPlainText(text);
    QTextCursor place = edit->textCursor();
    place.setPosition(qMin(start, int(text.size())));
    edit->setTextCursor(place);
    return true;
}
