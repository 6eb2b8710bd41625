#include "kq_history_locationmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_model_historymsgitemdata.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// The web map's host: "Map/host" of the customisation file.
QString mapHost()
{
    const QString host = QSettings(getCustomConfigPath(), QSettings::IniFormat).value(QStringLiteral("Map/host")).toString().trimmed();
    return host.isEmpty() ? QStringLiteral("www.openstreetmap.org") : host;
}

} // namespace

KQ_History_LocationMsg::KQ_History_LocationMsg(const QModelIndex& index, int, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    if (!KQ_History_RowParts::messageOf(index, historyData))
        return;
    m_isSend = historyData.isSend != 0;
    setupUi();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_locationmsg.qss")));
}

KQ_History_LocationMsg::~KQ_History_LocationMsg() = default;

QUrl KQ_History_LocationMsg::mapAddress(const QString& text)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(mapHost());
    url.setPath(QStringLiteral("/"));
    // The query goes in through QUrlQuery so that the text cannot change the host or the path.
    url.setQuery(QUrlQuery(text.section(QLatin1Char('?'), 1, 1)));
    return url;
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
    m_linkLab->setContextMenuPolicy(Qt::NoContextMenu);
    m_linkLab->setWordWrap(true);
    auto* content = new QHBoxLayout(m_wContent);
    content->setSpacing(0);
    content->setContentsMargins(2, 0, 0, 0);
    content->setAlignment(Qt::AlignLeft);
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
    const QUrl address = mapAddress(historyData.text);
    // QUrl drops an empty query's "?"; the address ends in it as the map expects.
    mapUrl = address.toString(QUrl::FullyEncoded);
    if (!mapUrl.contains(QLatin1Char('?')))
        mapUrl += QLatin1Char('?');
    m_linkLab->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(mapUrl.toHtmlEscaped(), historyData.text.toHtmlEscaped()));
    if (historyData.account.isEmpty())
        return;
    const QString time = KQ_History_RowTime::shortTime(historyData.time);
    m_perInfoLab->setText(contactServiceFormat(historyData.account, historyData.account) + QLatin1String("  ")
                          + (time.isEmpty() ? KQ_History_RowTime::nowShort() : time));
}

void KQ_History_LocationMsg::slotOpenUrl(QString)
{
    const QUrl url(mapUrl);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}
