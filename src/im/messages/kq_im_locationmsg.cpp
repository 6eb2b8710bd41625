/*
 * Shows a shared location as one row of the message list and keeps it fitted to the list's width.
 * The constructor copies the message's record, lays out the widgets and calls fill, which sets the
 * map address and the link and then sizes the row through slotResizeEvent, the slot that also
 * serves later width changes. linkSize measures the text without a widget, so a row's height can
 * be known before the row is made. A click on the link ends in slotOpenUrl, which opens the
 * address kept in m_url.
 */
#include "kq_im_locationmsg.h"

#include "kq_common_opener.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_mapaddress.h"
#include "kq_common_messagetime.h"
#include "kq_im_bubbletext.h"
#include "kq_im_msgrowframe.h"
#include "kq_im_richtextpictures.h"
#include "kq_model_immsglocationitemdata.h"
#include "xs_presence.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

// m_maxWidth holds the list's width less 44, so a list 600 wide is kept as 556; fill adds the 44
// back before it measures.
KQ_IM_LocationMsg::KQ_IM_LocationMsg(const QModelIndex& index, int listWidth, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_maxWidth(listWidth - 44)
{
    setObjectName(QStringLiteral("KQ_IM_LocationMsg"));
    const auto data =
        qSharedPointerObjectCast<KQ_Model_ImMsgLocationItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // An index without location data leaves a bare widget with no children; slotResizeEvent
    // recognises it by the null m_wContent.
    if (!data)
        return;
    m_locationInfo = data->locationInfo();
    // Making the row marks the message as read.
    data->setRead();

    setAutoFillBackground(true);
    m_headPicLab = new QLabel(this);
    m_headPicLab->setObjectName(QStringLiteral("m_headPicLab"));
    m_headPicLab->setScaledContents(true);
    // This picture stays when fill finds no presence service or no sender account.
    m_headPicLab->setPixmap(QPixmap(QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png")));
    m_perInfoLab = new QLabel(this);
    m_perInfoLab->setObjectName(QStringLiteral("m_perInfoLab"));
    m_perInfoLab->setTextFormat(Qt::PlainText);
    m_perInfoLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_perInfoLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label has no menu of its own: the request goes on to its parent.
    m_perInfoLab->setContextMenuPolicy(Qt::NoContextMenu);
    m_wContent = new QWidget(this);
    m_wContent->setObjectName(QStringLiteral("m_wContent"));
    m_wContent->setAttribute(Qt::WA_StyledBackground);
    m_linkLab = new QLabel(m_wContent);
    m_linkLab->setObjectName(QStringLiteral("m_linkLab"));
    m_linkLab->setTextFormat(Qt::RichText);
    m_linkLab->setAlignment(Qt::AlignCenter);
    m_linkLab->setWordWrap(true);
    // The row opens the map itself (slotOpenUrl), never what the label's link says.
    m_linkLab->setOpenExternalLinks(false);
    m_linkLab->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

    auto* bubble = new QHBoxLayout(m_wContent);
    // Left and right add up to 15, the amount slotResizeEvent adds to the link's width; change
    // both together.
    bubble->setContentsMargins(10, 5, 5, 2);
    bubble->setSpacing(0);
    bubble->addWidget(m_linkLab);
    auto* avatar = new QVBoxLayout;
    avatar->setContentsMargins(0, 0, 0, 0);
    avatar->setSpacing(0);
    avatar->addWidget(m_headPicLab);
    avatar->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    auto* bubbleLine = new QHBoxLayout;
    bubbleLine->setContentsMargins(0, 0, 0, 0);
    bubbleLine->setSpacing(0);
    bubbleLine->addWidget(m_wContent);
    // Takes up the width left over, which keeps the bubble on the left for one's own messages too.
    bubbleLine->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    // Only the spaces named here: the row's height is the list's, measured without others.
    column->setSpacing(0);
    column->addWidget(m_perInfoLab);
    column->addSpacing(2);
    column->addLayout(bubbleLine);
    column->addSpacing(3);
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(16, 5, 0, 0);
    top->setSpacing(0);
    top->addLayout(avatar);
    top->addSpacing(5);
    top->addLayout(column);
    connect(m_linkLab, &QLabel::linkActivated, this, &KQ_IM_LocationMsg::slotOpenUrl);
    // Must follow the layout code: fill sets texts and sizes on the labels and the bubble made
    // above.
    fill();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_locationmsg.qss")));
}

KQ_IM_LocationMsg::~KQ_IM_LocationMsg() = default;

QString KQ_IM_LocationMsg::linkHtml() const
{
    // The text is the peer's: shown escaped, the address quoted.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(m_url.toHtmlEscaped(), m_locationInfo.locationText.toHtmlEscaped());
}

namespace {

// The message font the text asks for (the default one without a style suffix).
QFont locationFont(const QString& text)
{
    // Without the dictionary the font stays the application's default. Measuring and showing both
    // take their font from here, so they agree.
    QFont font;
    if (const auto faces = chatEmotionDictionary())
        faces->messageFont(text, &font);
    return font;
}

} // namespace

// Only the visible text takes up room, so the link is measured with a dummy address. The font
// comes from the text itself, and a low result is raised to MinHeight, which lets slotResizeEvent
// tell a taller text by its height alone.
QSize KQ_IM_LocationMsg::linkSize(const QString& text, int listWidth, bool own)
{
    const QFont font = locationFont(text);
    // A label lays rich text out without a document margin and breaks lines between words.
    const QString html = QStringLiteral("<a href=\"x\">%1</a>").arg(text.toHtmlEscaped());
    QSize size = KQ_IM_BubbleText::layoutSize(html, font, KQ_IM_BubbleText::textWidth(listWidth, own), 0,
                                              QTextOption::WordWrap);
    size.setHeight(qMax(size.height(), int(KQ_IM_BubbleText::MinHeight)));
    return size;
}

void KQ_IM_LocationMsg::fill()
{
    // Set before linkHtml, which writes m_url into the link.
    m_url = KQ_Common_MapAddress::text(m_locationInfo.locationText);
    m_linkLab->setText(linkHtml());
    slotResizeEvent(m_maxWidth + 44);

    const QString& sender = m_locationInfo.stCommonInfo.senderAccount;
    // The link and the size are already in place here, so a row without a service or a sender
    // still works; it lacks only the header text and the sender's own avatar.
    if (!XS_PresenceFactory::getService() || sender.isEmpty())
        return;
    m_headPicLab->setPixmap(KQ_IM_MsgRowFrame::senderAvatar(sender));
    KQ_Common_MessageTime::show(m_perInfoLab, m_locationInfo.sendTime, KQ_IM_MsgRowFrame::senderText(sender) + QLatin1String("  "));
}

void KQ_IM_LocationMsg::slotResizeEvent(int width)
{
    m_maxWidth = width - 44;
    if (!m_wContent)
        return;
    const QString& text = m_locationInfo.locationText;
    // The label must use the font linkSize measures with, or the text would not fit the fixed
    // width.
    m_linkLab->setFont(locationFont(text));
    const QSize link = linkSize(text, width, m_locationInfo.stCommonInfo.bSend);
    const int height = link.height();
    // A text higher than the lowest box is read from the left; one that just fills the box is
    // centred.
    m_linkLab->setAlignment(height > KQ_IM_BubbleText::MinHeight ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // A link 60 wide gives a bubble of 85, since 75 is under the minimum; one 200 wide gives 215.
    m_linkLab->setFixedWidth(link.width());
    // The bubble's margins: 10 left, 5 right, 5 top, 2 bottom, and room to breathe below.
    m_wContent->setFixedSize(qMax(link.width() + 15, 85), height + 15);
    // For a text 60 high the bubble is 75 and the row 101. Of the 26 between them, 10 are the
    // layout's top margin and spacings (5, 2 and 3), which leaves 16 for the header line.
    setFixedHeight(height + RowExtra);
}

void KQ_IM_LocationMsg::slotDeselect()
{
}

void KQ_IM_LocationMsg::slotOpenUrl(QString)
{
    const QUrl url(m_url);
    // An address with another scheme, or an empty one, opens nothing.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        KQ_Common_Opener::openLink(url);
}
