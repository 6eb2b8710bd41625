/*
 * Shows a stored location as a header line over a clickable link. The constructor reads the
 * message, setupUi builds the labels, and initData derives mapUrl from the message text. A click
 * comes back through linkActivated to slotOpenUrl, which opens mapUrl, so that member links the
 * two steps.
 */
#include "kq_history_locationmsg.h"

#include "kq_common_opener.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_mapaddress.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_model_historymsgitemdata.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

KQ_History_LocationMsg::KQ_History_LocationMsg(const QModelIndex& index, int, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    // Without a message nothing is built: the labels stay null and mapUrl stays empty.
    if (!KQ_History_RowParts::messageOf(index, historyData))
        return;
    m_isSend = historyData.isSend != 0;
    setupUi();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_locationmsg.qss")));
}

KQ_History_LocationMsg::~KQ_History_LocationMsg() = default;

QUrl KQ_History_LocationMsg::mapAddress(const QString& text)
{
    // The same page as the chat's location row.
    return KQ_Common_MapAddress::of(text);
}

void KQ_History_LocationMsg::setupUi()
{
    setAutoFillBackground(true);
    m_perInfoLab = KQ_History_RowParts::headerLabel(this, "m_perInfoLab");
    m_perInfoLab->setProperty("Style", historyData.isSend ? 1 : 0);
    m_wContent = new QWidget(this);
    m_wContent->setObjectName(QStringLiteral("m_wContent"));
    m_linkLab = new QLabel(m_wContent);
    m_linkLab->setObjectName(QStringLiteral("m_linkLab"));
    m_linkLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps the label's own link menu from appearing; the request for a context menu goes to the
    // parent widget instead.
    m_linkLab->setContextMenuPolicy(Qt::NoContextMenu);
    m_linkLab->setWordWrap(true);
    auto* content = new QHBoxLayout(m_wContent);
    content->setSpacing(0);
    content->setContentsMargins(2, 0, 0, 0);
    // The link takes the whole width and wraps there, not at the width a label would choose.
    content->addWidget(m_linkLab);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 0, 5);
    layout->addWidget(m_perInfoLab);
    layout->addWidget(m_wContent);
    connect(m_linkLab, &QLabel::linkActivated, this, &KQ_History_LocationMsg::slotOpenUrl);
    initData();
}

void KQ_History_LocationMsg::initData()
{
    mapUrl = KQ_Common_MapAddress::text(historyData.text);
    // Both parts are escaped, as a quote in the address would end the href and a "<" in the text
    // would start a tag. The two-argument arg() fills both places in one pass, so an encoded "%2C"
    // in the address is not taken for place marker 2.
    m_linkLab->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(mapUrl.toHtmlEscaped(), historyData.text.toHtmlEscaped()));
    // Without an account the header stays blank, time included, but the link above still works.
    if (historyData.account.isEmpty())
        return;
    KQ_History_RowTime::show(m_perInfoLab, historyData.time, contactServiceFormat(historyData.account, historyData.account) + QLatin1String("  "));
}

// The link passed in is ignored in favour of mapUrl, the unescaped address.
void KQ_History_LocationMsg::slotOpenUrl(QString)
{
    const QUrl url(mapUrl);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        KQ_Common_Opener::openLink(url);
}
