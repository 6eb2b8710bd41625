/*
 * Draws one stored SMS as a bubble whose width follows its text. The constructor copies the
 * message out of the model, setupUi lays out the own or the peer's side, and initData fills the
 * header and passes contentHtml to setContentText. That method wraps and measures the text through
 * the shared emoticon dictionary, fixes the bubble's width and then the browser's size; a resize
 * runs it again from the kept contentHtml. When the index holds no message no child widgets are
 * made, so the slots and the selection methods check for null widgets.
 */
#include "kq_history_smsmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_textbrowser.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_history_textmsg.h"
#include "kq_model_historymsgitemdata.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

namespace {

const QString sentIcon = QStringLiteral(":/image/im/g-messages-sms-n.png");

} // namespace

// 64 px of the row are kept out of the text width: a 600 px row gives 536, from which
// setContentText takes a further 32 or 64.
KQ_History_SMSMsg::KQ_History_SMSMsg(const QModelIndex& index, int rowWidth, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , width(rowWidth - 64)
{
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_smsmsg.qss")));
    if (!KQ_History_RowParts::messageOf(index, historyData)) {
        qDebug() << "KQ_History_SMSMsg::KQ_History_SMSMsg" << "get data fail";
        return;
    }
    m_isSend = historyData.isSend != 0;
    setupUi();
}

KQ_History_SMSMsg::~KQ_History_SMSMsg() = default;

QString KQ_History_SMSMsg::buildContentHtml(const QString& text)
{
    return KQ_History_TextMsg::buildContentHtml(text);
}

void KQ_History_SMSMsg::setupUi()
{
    setObjectName(QStringLiteral("KQ_History_SMSMsg"));
    setAutoFillBackground(true);
    // Kept as a member because each resize wraps it afresh; it must be set before initData, which
    // reads it.
    contentHtml = buildContentHtml(historyData.text);
    const bool own = historyData.isSend != 0;
    m_perInfoLab = KQ_History_RowParts::headerLabel(this, "m_perInfoLab", (own ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    m_smsStatusLab = new QLabel(this);
    m_smsStatusLab->setObjectName(QStringLiteral("m_smsStatusLab"));
    m_contentEdit = new KQ_Common_TextBrowser(this);
    m_contentEdit->setObjectName(QStringLiteral("m_contentEdit"));
    m_contentEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentEdit->setFrameShape(QFrame::NoFrame);
    m_contentEdit->setAttribute(Qt::WA_TranslucentBackground);
    KQ_History_TextMsg::routeLinks(m_contentEdit);
    QWidget* bubble = new QWidget(this);
    bubble->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* inside = new QHBoxLayout(bubble);
    inside->setSpacing(0);
    inside->addSpacing(10);
    inside->addWidget(m_smsStatusLab, 0, Qt::AlignVCenter);
    inside->addSpacing(own ? 5 : 10);
    inside->addWidget(m_contentEdit, 0, Qt::AlignVCenter);
    if (own) {
        m_smsStatusLab->setPixmap(QPixmap(sentIcon));
        m_contentEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_wContentRight = bubble;
        bubble->setObjectName(QStringLiteral("m_wContentRight"));
        inside->setContentsMargins(2, 5, 10, 2);
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 5, 16, 0);
        layout->addWidget(m_perInfoLab);
        layout->addLayout(KQ_History_RowParts::spacerLine(bubble, true));
        // The row's room beyond the bubble stays below it.
        layout->addStretch(1);
    } else {
        ZELQ_LogInfoStr("XS_IM_LOG", "%s", "KQ_History_SMSMsg::setupUi");
        m_headPicLab = new QLabel(this);
        m_headPicLab->setObjectName(QStringLiteral("m_headPicLab"));
        m_headPicLab->setPixmap(QPixmap(senderAvatarPath()));
        auto* avatar = new QVBoxLayout;
        avatar->setSpacing(0);
        avatar->setContentsMargins(0, 0, 0, 0);
        avatar->addWidget(m_headPicLab);
        // The expanding spacer takes the height below the picture and so holds the avatar at the
        // top.
        avatar->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
        m_wContentLeft = bubble;
        bubble->setObjectName(QStringLiteral("m_wContentLeft"));
        inside->setContentsMargins(10, 0, 2, 2);
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_perInfoLab);
        column->addLayout(KQ_History_RowParts::spacerLine(bubble, false));
        column->addStretch(1);
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(16, 5, 0, 0);
        layout->addLayout(avatar);
        layout->addSpacing(5);
        layout->addLayout(column);
    }
    initData();
}

QString KQ_History_SMSMsg::senderAvatarPath() const
{
    QString path = QStringLiteral(":/image/global/a-pi-smallavanta-contact.png");
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData info;
        contacts->getContactInfo(historyData.account, info);
        // Without a contact service, or with an index other than 0, 1 and 2, the general picture
        // set above stays.
        switch (contacts->getIconIndex(info.uri)) {
        case 0: path = QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png"); break;
        case 1: path = QStringLiteral(":/image/global/a-pi-smallavanta-contact-02.png"); break;
        case 2: path = QStringLiteral(":/image/global/a-pi-smallavanta-contact-03.png"); break;
        default: break;
        }
    }
    return path;
}

void KQ_History_SMSMsg::initData()
{
    if (historyData.isSend) {
        KQ_History_RowTime::show(m_perInfoLab, historyData.time);
    } else {
        if (historyData.account.isEmpty())
            return;
        const QString name = stripTelPrefix(contactServiceFormat(historyData.account, historyData.account));
        // The name goes in as the text before the time, so it stays when the label is redrawn for
        // a new day.
        KQ_History_RowTime::show(m_perInfoLab, historyData.time, name + QLatin1String("  "));
    }
    setContentText(contentHtml);
}

// Besides returning the measured size it sets the browser's font and fills textColor, so it has to
// run before setTextColor. The size stays -1 x -1 without a dictionary.
QSize KQ_History_SMSMsg::contentSize(const QString& html, int w)
{
    QSize size(-1, -1);
    if (const KQ_Common_FaceExpressDictionary* faces = KQ_History_TextMsg::dictionary()) {
        QFont font;
        faces->calcMessageSize(html, w, &size, &textColor, &font);
        m_contentEdit->setFont(font);
    }
    return size;
}

void KQ_History_SMSMsg::setContentText(const QString& html)
{
    const KQ_Common_FaceExpressDictionary* faces = KQ_History_TextMsg::dictionary();
    if (!faces || !m_contentEdit)
        return;
    // A peer's bubble gives up 32 px more than an own one: a 600 px row, already down to 536,
    // leaves 504 for own text and 472 for a peer's.
    const int w = width - (historyData.isSend ? 32 : 64);
    const QString wrapped = faces->wrapText(html, w);
    const QSize size = contentSize(wrapped, w);
    QWidget* bubble = historyData.isSend ? m_wContentRight : m_wContentLeft;
    // Text 40 px wide is raised to 85 and gives a 115 px bubble; text 200 px wide gives 230.
    const int bubbleWidth = qMax(size.width(), MinBubbleText) + BubblePadding;
    bubble->setMinimumWidth(bubbleWidth);
    bubble->setMaximumWidth(bubbleWidth);
    m_contentEdit->clear();
    m_contentEdit->setHtml(wrapped);
    // setHtml replaces the document, so the colour and alignment are applied after it.
    setTextColor(textColor);
    m_contentEdit->setAlignment(wrapped.contains(QLatin1Char('\n')) ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignCenter);
    fitContentToBubble(bubble, bubbleWidth);
}

void KQ_History_SMSMsg::fitContentToBubble(QWidget* bubble, int bubbleWidth)
{
    // The browser takes the bubble's width less its margins, icon and gaps, and the height of its
    // lines at that width: the bubble is no higher than its text, and a one-line message stands
    // in its middle beside the status icon.
    QLayout* inside = bubble->layout();
    const QMargins margins = inside->contentsMargins();
    // Spacers have no widget and so are counted with the icon; only the browser is left out. An
    // own bubble with a 20 px icon takes 12 for margins, 15 for gaps and 20 for the icon, so a 115
    // px bubble leaves 68 for text.
    int taken = margins.left() + margins.right();
    for (int i = 0; i < inside->count(); ++i)
        if (inside->itemAt(i)->widget() != m_contentEdit)
            taken += inside->itemAt(i)->sizeHint().width();
    const int textWidth = qMax(1, bubbleWidth - taken);
    QTextDocument* document = m_contentEdit->document();
    // The height is known only once the document is laid out at this width; rounding it up keeps
    // the last line from being cut.
    document->setTextWidth(textWidth);
    m_contentEdit->setFixedSize(textWidth, qCeil(document->size().height()));
}

void KQ_History_SMSMsg::setTextColor(const QColor& color)
{
    KQ_History_TextMsg::setTextColor(m_contentEdit, color);
}

void KQ_History_SMSMsg::slotResizeEvent(int w)
{
    // Uses the same 64 px deduction as the constructor, or the text would change width on the
    // first resize.
    width = w - 64;
    setContentText(contentHtml);
}

void KQ_History_SMSMsg::slotIpSMSSendOK()
{
    if (m_smsStatusLab)
        m_smsStatusLab->setPixmap(QPixmap(sentIcon));
}

void KQ_History_SMSMsg::slotDisplayOK()
{
    slotIpSMSSendOK();
}

void KQ_History_SMSMsg::slotIpSMSSendFailed()
{
    if (m_smsStatusLab)
        m_smsStatusLab->setPixmap(QPixmap(QStringLiteral(":/image/im/g-messages-sms-warning.png")));
}

// Works as a toggle: a second call clears the selection again. The four numbers are not used.
void KQ_History_SMSMsg::selectAllText(int, int, int, int)
{
    if (!m_contentEdit)
        return;
    if (selected) {
        slotDeselect();
        return;
    }
    QTextCursor cursor = m_contentEdit->textCursor();
    cursor.select(QTextCursor::Document);
    m_contentEdit->setTextCursor(cursor);
    m_perInfoLab->setSelection(0, m_perInfoLab->text().length());
    selected = true;
}

void KQ_History_SMSMsg::slotDeselect()
{
    if (!m_contentEdit)
        return;
    QTextCursor cursor = m_contentEdit->textCursor();
    cursor.clearSelection();
    m_contentEdit->setTextCursor(cursor);
    if (m_perInfoLab->hasSelectedText())
        m_perInfoLab->setSelection(0, 0);
    selected = false;
}

void KQ_History_SMSMsg::appendSelectedText(QString& out)
{
    // The browser's real selection decides, not the selected flag, so text marked with the mouse
    // counts too. Even a partial selection appends the whole message, as a header line followed by
    // contentHtml.
    if (!m_contentEdit || !m_contentEdit->textCursor().hasSelection())
        return;
    out += m_perInfoLab->text() + QLatin1Char('\n') + contentHtml + QLatin1Char('\n');
}

void KQ_History_SMSMsg::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_QssWidget::mousePressEvent(event);
    // Ignoring the event lets Qt pass the press on to the parent widget; it comes last so that the
    // base handler cannot leave it accepted.
    event->ignore();
}
