/*
 * Builds one chat row for a business card and fills its two fields from a summary string of the
 * form name, "||", number. The constructor takes the item data from the model index, lays out the
 * widgets, then acts on the message state: it fetches the card, reads one that has already
 * arrived, or shows the failure text. A fetch ends later in one of two slots, which the item
 * data's signals call; success goes through cardReceived to showSummary. The selection methods
 * work on the same three labels: the info line, the name and the number. A row without item data
 * stays empty, so the methods that outside callers can reach check for that first.
 */
#include "kq_im_vcardmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_im_msgrowframe.h"
#include "kq_im_receivedfile.h"
#include "kq_model_immsgvcarditemdata.h"
#include "kq_platform_plaintext.h"
#include "xs_presence.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Takes a plain QLabel because the name and number members are declared as such, though initUi
// puts elided labels in them. The cast finds the elided label; for any other label only the tool
// tip would be set, not the text.
void showCardField(QLabel* label, const QString& text)
{
    if (auto* field = qobject_cast<KQ_Common_ElidedLabel*>(label))
        field->setFullText(text);
    label->setToolTip(htmlToolTip(text));
}

} // namespace

KQ_IM_VcardMsg::KQ_IM_VcardMsg(const QModelIndex& index, int, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_VcardMsg"));
    m_itemData = qSharedPointerObjectCast<KQ_Model_ImMsgVcardItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // Without item data no label is created and every label pointer stays null, which is what the
    // checks in the other methods rely on.
    if (!m_itemData) {
        qDebug() << "KQ_IM_VcardMsg::KQ_IM_VcardMsg" << "isNULL";
        return;
    }
    m_vcardInfo = m_itemData->vcardInfo();
    m_isSend = m_vcardInfo.stCommonInfo.bSend != 0;
    // Building the row is what marks the message as read.
    m_itemData->setRead();
    // Connected before acceptVcard is called below, so that a result signalled from then on
    // reaches this row.
    connect(m_itemData.data(), &KQ_Model_ImMsgVcardItemData::sigVcardReceiveOK, this, &KQ_IM_VcardMsg::slotVcardReceiveOk);
    connect(m_itemData.data(), &KQ_Model_ImMsgVcardItemData::sigVcardReceiveFailed, this,
            &KQ_IM_VcardMsg::slotVcardReceiveFailed);

    // The labels must exist before the state is looked at: the failure and summary paths below
    // write straight into them.
    initUi();
    fill();

    if (!m_vcardInfo.stCommonInfo.bSend) {
        switch (m_vcardInfo.stCommonInfo.msgState) {
        case 0:
            // The offered name becomes a file of the receive folder only through the check.
            m_cardPath = KQ_IM_ReceivedFile::pathIn(getRecvDir(), m_vcardInfo.cardFile);
            // An empty path means the check turned the offered name down, and the card is then not
            // accepted at all. A result of 1 from acceptVcard is a refusal too; both end in the
            // failure text at once, without waiting for a signal.
            if (m_cardPath.isEmpty() || m_itemData->acceptVcard(m_cardPath) == 1) {
                qDebug() << "KQ_IM_VcardMsg::KQ_IM_VcardMsg" << "accept vcard failed!";
                slotVcardReceiveFailed();
            }
            break;
        case 5:
            // Received before: the file was converted when it arrived and is read as it is.
            cardReceived(false);
            break;
        case 6:
            slotVcardReceiveFailed();
            break;
        // In any other state the two fields stay blank until one of the receive signals arrives.
        default:
            break;
        }
    } else if (!m_vcardInfo.cardSummary.isEmpty()) {
        // A card sent shows the name and number it carries.
        showSummary();
    }
    // Applied last, when the whole widget tree and its object names are in place for the sheet's
    // selectors to match.
    applyQssFile(QStringLiteral(":/qss/kq_im_vcardmsg.qss"), this);
}

KQ_IM_VcardMsg::~KQ_IM_VcardMsg() = default;

QLabel* KQ_IM_VcardMsg::textLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Card texts and names come from other people: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The card itself has fixed geometry inside m_widget, while the avatar, the info line and the card
// are placed by layouts. Changing one of the card's numbers therefore means adjusting its
// neighbours by hand.
void KQ_IM_VcardMsg::initUi()
{
    setAutoFillBackground(true);
    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("m_widget"));
    // Lets a plain QWidget paint the background a style sheet gives it; the two inner panels below
    // have it for the same reason.
    m_widget->setAttribute(Qt::WA_StyledBackground);
    // The widths add up to the 220 px: a 10 px left border, 200 px of content and a 10 px right
    // border that starts at 210. Downwards, the title takes 30 px, the separator lies at 29 and
    // 30, and the lower panel runs from 31 to 95.
    m_widget->setFixedSize(220, 96);
    m_leftPicLab = textLabel(m_widget, "m_leftPicLab");
    m_leftPicLab->setScaledContents(true);
    m_leftPicLab->setPixmap(QPixmap(QStringLiteral(":/image/im/g-vcard-left-border.png")));
    m_leftPicLab->setGeometry(0, 0, 10, 96);
    m_rightPicLab = textLabel(m_widget, "m_rightPicLab");
    m_rightPicLab->setScaledContents(true);
    m_rightPicLab->setPixmap(QPixmap(QStringLiteral(":/image/im/g-vcard-right-border.png")));
    m_rightPicLab->setGeometry(210, 0, 10, 96);
    m_titleLab = textLabel(m_widget, "m_titleLab");
    m_titleLab->setGeometry(10, 0, 200, 30);
    m_wmborder = new QWidget(m_widget);
    m_wmborder->setObjectName(QStringLiteral("m_wmborder"));
    m_wmborder->setAttribute(Qt::WA_StyledBackground);
    m_wmborder->setGeometry(5, 29, 214, 2);
    m_wbottom = new QWidget(m_widget);
    m_wbottom->setObjectName(QStringLiteral("m_wbottom"));
    m_wbottom->setAttribute(Qt::WA_StyledBackground);
    m_wbottom->setGeometry(10, 31, 200, 64);
    m_vcardPicLab = textLabel(m_wbottom, "m_vcardPicLab");
    m_vcardPicLab->setScaledContents(true);
    m_vcardPicLab->setPixmap(QPixmap(QStringLiteral(":image/im/a-pi-smallavanta-vcard.png")));
    m_vcardPicLab->setGeometry(4, 10, 33, 33);
    m_nameLab = textLabel(m_wbottom, "m_nameLab");
    m_nameLab->setGeometry(47, 10, 38, 20);
    // The card's name and number keep to their field: a long one ends in "…", whole in its tool tip.
    m_nameEdit = new KQ_Common_ElidedLabel(m_wbottom);
    m_nameEdit->setObjectName(QStringLiteral("m_nameEdit"));
    // Starts at 88 and is 112 wide, so it ends exactly at the lower panel's 200 px edge; the
    // number field below does the same.
    m_nameEdit->setGeometry(88, 10, 112, 20);
    m_numberLab = textLabel(m_wbottom, "m_numberLab");
    m_numberLab->setGeometry(47, 30, 38, 20);
    m_numberEdit = new KQ_Common_ElidedLabel(m_wbottom);
    m_numberEdit->setObjectName(QStringLiteral("m_numberEdit"));
    m_numberEdit->setGeometry(88, 30, 112, 20);

    m_headPicLab = textLabel(this, "m_headPicLab");
    m_headPicLab->setScaledContents(true);
    m_headPicLab->setPixmap(QPixmap(QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png")));
    m_perInfoLab = textLabel(this, "m_perInfoLab");
    // These three are the labels that can be selected. The same list appears in eventFilter,
    // selectAllText, slotDeselect and appendSelectedText, so a new selectable label has to be
    // added in all of them.
    for (QLabel* label : {m_perInfoLab, m_nameEdit, m_numberEdit}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setContextMenuPolicy(Qt::NoContextMenu);
        label->installEventFilter(this);
    }

    auto* avatarColumn = new QVBoxLayout;
    avatarColumn->setSpacing(0);
    avatarColumn->setContentsMargins(0, 0, 0, 0);
    avatarColumn->addWidget(m_headPicLab);
    // Takes up the height left under the avatar, which keeps the avatar at the top of the row.
    avatarColumn->addItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));

    auto* infoLine = new QHBoxLayout;
    infoLine->setSpacing(0);
    infoLine->addWidget(m_perInfoLab);
    infoLine->addStretch();
    auto* cardBox = new QHBoxLayout;
    cardBox->setSpacing(0);
    cardBox->setContentsMargins(0, 2, 0, 0);
    cardBox->addWidget(m_widget);
    auto* cardLine = new QHBoxLayout;
    cardLine->setSpacing(0);
    cardLine->addLayout(cardBox);
    // Takes up the width to the right of the card, so the card stays at the left however wide the
    // list is.
    cardLine->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(infoLine);
    right->addStretch();
    right->addSpacing(2);
    right->addLayout(cardLine);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(16, 5, 0, 0);
    top->setSpacing(0);
    top->addLayout(avatarColumn);
    top->addSpacing(5);
    top->addLayout(right);
}

void KQ_IM_VcardMsg::fill()
{
    if (m_vcardInfo.stCommonInfo.bSend) {
        // A card of one's own shows the time alone, without a sender.
        KQ_Common_MessageTime::show(m_perInfoLab, m_vcardInfo.sendTime);
    } else {
        const QString sender = m_vcardInfo.stCommonInfo.senderAccount;
        if (sender.isEmpty() || !XS_PresenceFactory::getService())
            return;
        m_headPicLab->setPixmap(KQ_IM_MsgRowFrame::senderAvatar(sender));
        KQ_Common_MessageTime::show(m_perInfoLab, m_vcardInfo.sendTime, contactServiceFormat(sender, sender) + QLatin1String("  "));
    }
    m_titleLab->setText(tr("名片"));
    m_nameLab->setText(tr("姓名"));
    m_numberLab->setText(tr("电话"));
}

QString KQ_IM_VcardMsg::infoText() const
{
    // Empty for a row built without item data, as in the two getters below.
    return m_perInfoLab ? m_perInfoLab->text() : QString();
}

QString KQ_IM_VcardMsg::nameText() const
{
    return m_nameEdit ? m_nameEdit->text() : QString();
}

QString KQ_IM_VcardMsg::numberText() const
{
    return m_numberEdit ? m_numberEdit->text() : QString();
}

void KQ_IM_VcardMsg::slotVcardReceiveOk()
{
    cardReceived(true);
}

// The one path for a card whose file is there. "arrived" is true only when the receive signal has
// just come, and false for a card found already received; it decides whether the file may be
// converted.
void KQ_IM_VcardMsg::cardReceived(bool arrived)
{
    if (!m_itemData)
        return;
    // A card received earlier has no path yet in this row, since only the fetch sets one. The item
    // data is then asked again and its cardFile taken as the path.
    if (m_cardPath.isEmpty() || !QFileInfo::exists(m_cardPath)) {
        m_vcardInfo = m_itemData->vcardInfo();
        m_cardPath = m_vcardInfo.cardFile;
    }
    // Converted once, as the file arrives, and only inside the receive folder: converting a
    // converted file again would spoil its text.
    if (arrived && QFileInfo(m_cardPath).suffix() == QLatin1String("vcf")
        && KQ_IM_ReceivedFile::isInside(m_cardPath, getRecvDir()))
        convertUtf8ToLocal(m_cardPath);
    // A summary the message already carries is used as it is. Otherwise it is read from the file,
    // which has to come after the conversion above so that the converted text is what is read.
    if (m_vcardInfo.cardSummary.isEmpty()) {
        m_vcardInfo = m_itemData->vcardInfoOf(m_cardPath);
        if (m_vcardInfo.cardSummary.isEmpty()) {
            slotVcardReceiveFailed();
            return;
        }
    }
    showSummary();
}

void KQ_IM_VcardMsg::showSummary()
{
    // The colleague writes the card: a right-to-left override in its name would draw it backwards,
    // a bell as a box; the name and number read in the order of their characters.
    const QString summary = KQ_Platform_PlainText::withoutControls(m_vcardInfo.cardSummary);
    // Cut at the last separator, so one inside the name stays in the name: "Li||Wu||123" is cut at
    // 6, giving "Li||Wu" and, from position 8, "123". Without any separator both fields show the
    // whole summary.
    const qsizetype cut = summary.lastIndexOf(QLatin1String("||"));
    showCardField(m_nameEdit, cut < 0 ? summary : summary.left(cut));
    showCardField(m_numberEdit, cut < 0 ? summary : summary.mid(cut + 2));
}

void KQ_IM_VcardMsg::slotVcardReceiveFailed()
{
    // Null only when the row has no item data; the number field is created in the same initUi, so
    // one check covers both.
    if (!m_nameEdit)
        return;
    showCardField(m_nameEdit, tr("未知"));
    showCardField(m_numberEdit, tr("未知"));
}

bool KQ_IM_VcardMsg::eventFilter(QObject* watched, QEvent* event)
{
    // Looked at on release, when the drag is over and the selection is final. The event is still
    // passed on to the base class, so the label handles it as usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (QLabel* label : {m_perInfoLab, m_nameEdit, m_numberEdit}) {
            if (watched == label && label->hasSelectedText()) {
                emit sigSelectText(label->selectedText());
                break;
            }
        }
    }
    return KQ_Common_AbstractItemWidget::eventFilter(watched, event);
}

void KQ_IM_VcardMsg::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_AbstractItemWidget::mousePressEvent(event);
    // The list drives the selection across rows.
    event->ignore();
}

// Works as a switch: a second call while everything is selected clears the selection. The
// coordinates are not used. m_selected also feeds keepsState.
void KQ_IM_VcardMsg::selectAllText(int, int, int, int)
{
    if (!m_itemData)
        return;
    if (m_selected) {
        slotDeselect();
        return;
    }
    // An empty label gets a selection of length 0, so it counts as not selected and adds no line
    // when the text is copied.
    for (QLabel* label : {m_perInfoLab, m_nameEdit, m_numberEdit})
        label->setSelection(0, int(label->text().size()));
    m_selected = true;
}

void KQ_IM_VcardMsg::slotDeselect()
{
    if (!m_itemData)
        return;
    for (QLabel* label : {m_perInfoLab, m_nameEdit, m_numberEdit}) {
        if (label->hasSelectedText())
            label->setSelection(0, 0);
    }
    m_selected = false;
}

// Goes by what each label has selected, not by m_selected, so a selection made with the mouse
// counts too. Each such label adds its text and a line break, in the order info line, name,
// number.
void KQ_IM_VcardMsg::appendSelectedText(QString& out)
{
    if (!m_itemData)
        return;
    for (QLabel* label : {m_perInfoLab, m_nameEdit, m_numberEdit}) {
        if (!label->hasSelectedText())
            continue;
        // A field cut short is copied whole.
        const auto* field = qobject_cast<const KQ_Common_ElidedLabel*>(label);
        out += (field ? field->fullText() : label->text()) + QLatin1Char('\n');
    }
}
