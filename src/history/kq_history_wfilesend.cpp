/*
 * Draws a file the user sent as a row of the history list, with the layout, the buttons and the
 * file text made by the static helpers of KQ_History_WFileRecive. Its own part is the choice of
 * the state button and the header, which names the user instead of the peer.
 */
#include "kq_history_wfilesend.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_history_wfilerecive.h"
#include "kq_model_historymsgitemdata.h"
#include "xs_contact.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

KQ_History_WFileSend::KQ_History_WFileSend(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    if (!KQ_History_RowParts::messageOf(index, historyData))
        return;
    m_isSend = true;
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wfilesend.qss")));
    setupUi();
}

KQ_History_WFileSend::~KQ_History_WFileSend() = default;

void KQ_History_WFileSend::setupUi()
{
    const KQ_History_WFileRecive::Parts parts = KQ_History_WFileRecive::buildRow(this, false);
    m_personInfoLab = parts.personInfo;
    m_picLab = parts.picture;
    m_fileInfoLab = parts.fileInfo;
    // States other than 1, 2 and 7 show no button. These buttons only display the state and are
    // connected to no slot here.
    switch (historyData.fileState) {
    case 1: m_sentBtn = KQ_History_WFileRecive::addStateButton(this, parts.buttons, "m_sentBtn", tr("已发送")); break;
    case 2: m_sendFailedBtn = KQ_History_WFileRecive::addStateButton(this, parts.buttons, "m_sendFailedBtn", tr("发送失败")); break;
    case 7: m_canceledBtn = KQ_History_WFileRecive::addStateButton(this, parts.buttons, "m_canceledBtn", tr("已取消发送")); break;
    default: break;
    }
    // Comes after the labels are taken over from parts, since it writes to them.
    initData();
}

void KQ_History_WFileSend::initData()
{
    // Stays empty without a contact service; the header is then two spaces and the time.
    QString name;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData mine;
        contacts->getMyContactData(mine);
        name = stripTelPrefix(mine.name);
    }
    m_personInfoLab->setText(name + QLatin1String("  ") + KQ_History_RowTime::fullTime(historyData.time));
    m_fileInfoLab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fileInfoLab->setMinimumHeight(32);
    m_fileInfoLab->setWordWrap(true);
    KQ_History_WFileRecive::fillFileInfo(m_fileInfoLab, historyData);
}
