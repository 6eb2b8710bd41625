/*
 * Draws a received file in the history list and holds the static helpers with which a file row
 * builds its layout and its file text. The constructor takes the message from the index, setupUi()
 * adds the buttons that fit its transfer state, and initData() fills in the header, the file name
 * and the size. Clicks on the two buttons of an arrived file go through checkFileExists() before
 * the file or its folder is opened.
 */
#include "kq_history_wfilerecive.h"

#include "kq_common_opener.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_history_rowparts.h"
#include "kq_common_tipsdialog.h"
#include "kq_history_rowtime.h"
#include "kq_model_historymsgitemdata.h"
#include "kq_model_uisetting.h"
#include "kq_platform_filename.h"
#include "kq_platform_privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

KQ_History_WFileRecive::KQ_History_WFileRecive(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    if (!KQ_History_RowParts::messageOf(index, historyData))
        return;
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wfilerecive.qss")));
    setupUi();
}

KQ_History_WFileRecive::~KQ_History_WFileRecive() = default;

// Builds the frame both file rows share. The widgets are children of the row, which deletes them,
// so the returned pointers must not outlive it. The button line comes back empty, for the caller
// to fill according to the state.
KQ_History_WFileRecive::Parts KQ_History_WFileRecive::buildRow(QWidget* row, bool wordWrap)
{
    Parts parts;
    parts.picture = new QLabel(row);
    parts.picture->setObjectName(QStringLiteral("m_picLab"));
    parts.picture->setScaledContents(true);
    parts.picture->setPixmap(QPixmap(QStringLiteral(":/image/global/global-messages-sms-file.png")));
    parts.personInfo = new QLabel(row);
    parts.personInfo->setObjectName(QStringLiteral("m_personInfoLab"));
    parts.personInfo->setTextFormat(Qt::PlainText);
    parts.personInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts.personInfo->setContextMenuPolicy(Qt::NoContextMenu);
    parts.fileInfo = new QLabel(row);
    parts.fileInfo->setObjectName(QStringLiteral("m_fileInfoLab"));
    parts.fileInfo->setTextFormat(Qt::PlainText);
    parts.fileInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts.fileInfo->setContextMenuPolicy(Qt::NoContextMenu);
    parts.fileInfo->setAlignment(Qt::AlignTop);
    parts.fileInfo->setWordWrap(wordWrap);
    auto* fileLine = new QHBoxLayout;
    fileLine->setSpacing(0);
    fileLine->setContentsMargins(0, 0, 0, 0);
    fileLine->addWidget(parts.picture, 0, Qt::AlignTop);
    fileLine->addSpacing(5);
    fileLine->addWidget(parts.fileInfo, 0, Qt::AlignTop);
    parts.buttons = new QHBoxLayout;
    parts.buttons->setAlignment(Qt::AlignLeft);
    parts.buttons->setSpacing(0);
    parts.buttons->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 0, 5);
    layout->addWidget(parts.personInfo);
    layout->addLayout(fileLine);
    layout->addLayout(parts.buttons);
    return parts;
}

// The object name is what a style sheet can select the button by. Buttons stand from left to right
// in the order of the calls.
QPushButton* KQ_History_WFileRecive::addStateButton(QWidget* row, QHBoxLayout* line, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, row);
    button->setObjectName(QLatin1String(name));
    line->addWidget(button);
    return button;
}

void KQ_History_WFileRecive::setupUi()
{
    const Parts parts = buildRow(this, true);
    m_personInfoLab = parts.personInfo;
    m_picLab = parts.picture;
    m_fileInfoLab = parts.fileInfo;
    // States outside this list get no button. State 9 carries the object name of state 0, so a
    // style rule for that name applies to both.
    switch (historyData.fileState) {
    case 0: m_unReceivedBtn = addStateButton(this, parts.buttons, "m_unReceivedBtn", tr("未接收")); break;
    case 5:
        m_openFileBtn = addStateButton(this, parts.buttons, "m_openFileBtn", tr("打开文件"));
        parts.buttons->addSpacing(17);
        m_openFolderBtn = addStateButton(this, parts.buttons, "m_openFolderBtn", tr("打开文件夹"));
        break;
    case 6: m_receiveFailedBtn = addStateButton(this, parts.buttons, "m_receiveFailedBtn", tr("接收失败")); break;
    case 8: m_rejectedBtn = addStateButton(this, parts.buttons, "m_rejectedBtn", tr("已拒绝")); break;
    case 9: m_timeoutBtn = addStateButton(this, parts.buttons, "m_unReceivedBtn", tr("文件接收超时")); break;
    default: break;
    }
    initData();
    // State 5 makes both buttons together, so one check covers the two.
    if (m_openFileBtn) {
        connect(m_openFileBtn, &QPushButton::clicked, this, &KQ_History_WFileRecive::slotBtnClicked);
        connect(m_openFolderBtn, &QPushButton::clicked, this, &KQ_History_WFileRecive::slotBtnClicked);
    }
}

void KQ_History_WFileRecive::initData()
{
    m_personInfoLab->setText(contactServiceFormat(historyData.account, historyData.account) + QLatin1String("  ")
                             + KQ_History_RowTime::fullTime(historyData.time));
    fillFileInfo(m_fileInfoLab, historyData);
}

// Expects a label without text, since the lines are added to what it already holds.
void KQ_History_WFileRecive::fillFileInfo(QLabel* label, const XS_ImHistoryData& data)
{
    // The name is cut into lines; the size stays whole, after the name's last line when it fits
    // there, else on a line of its own.
    QStringList lines;
    // The 12 and 550 must match the font size and the limit used for the size below, or the last
    // line would be measured by another rule.
    wrapToLines(lines, fileNameOf(data.filePath), 12, 550);
    const QString size = QStringLiteral("(%1)").arg(formatFileSize(data.fileSize));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // If the last line is 480 pixels wide and the size adds 60, the 540 fit on one line; if it
    // adds 80, the size gets its own line. An empty name gives no lines, and the size then stands
    // alone.
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + size) <= 550)
        lines.last() += QLatin1Char(' ') + size;
    else
        lines << size;
    for (const QString& line : lines)
        label->setText(label->text() + line + QLatin1Char('\n'));
    // Where the file lies is there on demand; the row itself names it as the chat does, so a
    // long folder no longer pushes the size out of sight.
    label->setToolTip(QStringLiteral("<qt>%1</qt>").arg(KQ_Platform_FileName::shown(QDir::toNativeSeparators(data.filePath)).toHtmlEscaped()));
}

QString KQ_History_WFileRecive::fileNameOf(const QString& path)
{
    // A missing separator counts as -1, so a bare name is kept whole from position 0. In
    // "a\b/c.txt" the later separator is at 3, and "c.txt" remains.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return KQ_Platform_FileName::shown(path.mid(cut + 1));
}

QString KQ_History_WFileRecive::fileInfoText(const XS_ImHistoryData& data)
{
    return QStringLiteral("%1 (%2)").arg(fileNameOf(data.filePath), formatFileSize(data.fileSize));
}

// 1536 gives "1.5kB" and 500 gives "500.0bytes"; 1048575 is still below the MB limit and rounds to
// "1024.0kB". The divisors are floating-point, so the fraction is kept.
QString KQ_History_WFileRecive::formatFileSize(unsigned int bytes)
{
    double value = bytes;
    QString unit = QStringLiteral("bytes");
    if (bytes >= 1048576) {
        value = bytes / 1048576.0;
        unit = QStringLiteral("MB");
    } else if (bytes >= 1024) {
        value = bytes / 1024.0;
        unit = QStringLiteral("kB");
    }
    return QStringLiteral("%1%2").arg(value, 3, 'f', 1).arg(unit);
}

// Appends to lines without clearing it. Each pass takes at least one character from the front of
// the text, so the loop ends for any width.
void KQ_History_WFileRecive::wrapToLines(QStringList& lines, QString text, int pixelSize, int width)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    while (!text.isEmpty()) {
        QString line = metrics.elidedText(text, Qt::ElideRight, width);
        // When elidedText() returns 20 characters for a text of 40, the last 3, ellipsis included,
        // are dropped; the line keeps 17 and the next one begins with the 18th character.
        if (line.length() < text.length())
            line.chop(3);
        // A width too small for even one character still moves on.
        if (line.isEmpty())
            line = text.left(1);
        lines.append(line);
        text = text.mid(line.length());
    }
}

// A file that is gone and one that is no longer the user's get the same message. The answer comes
// back only after the dialog has been closed.
bool KQ_History_WFileRecive::checkFileExists(const QString& path)
{
    // Only the file the client saved, still the user's: never something another user has put at
    // its name since.
    if (KQ_Platform_PrivateFiles::isOwnFile(path))
        return true;
    auto* tips = new KQ_Common_TipsDialog(KQ_Model_UISetting::getInstance()->getBorderWidth(), tr("文件不存在"));
    tips->hideCancelButton();
    tips->exec();
    delete tips;
    return false;
}

// Both buttons share this slot and sender() tells them apart, which works only when a signal calls
// it. The file is checked at the click, as it may have gone since the row was built.
void KQ_History_WFileRecive::slotBtnClicked()
{
    const QObject* button = sender();
    if (button == m_openFileBtn) {
        if (checkFileExists(historyData.filePath))
            KQ_Common_Opener::openFile(historyData.filePath);
    } else if (button == m_openFolderBtn) {
        // The file manager shows the folder with the file selected, as from the chat's file rows.
        if (checkFileExists(historyData.filePath))
            KQ_Common_Opener::showInFolder(historyData.filePath);
    }
}
