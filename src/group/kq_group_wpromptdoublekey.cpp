/*
 * Puts a question about a group in the bottom right corner of the primary screen and hands the
 * answer on by signal. setGroupId and setAccount store the pair that sigAccept and sigCancel
 * carry, so they must be called before the user can click. The accept button ends in
 * slotClickOnOk, while the reject and close buttons share slotClickOnCancel. No timer runs here,
 * so the window waits for the user.
 */
#include "kq_group_wpromptdoublekey.h"

#include "kq_common_functions.h"
#include "kq_group_functions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

KQ_Group_WPromptDoubleKey::KQ_Group_WPromptDoubleKey(QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_btnClose(new QPushButton(this))
    , m_labelPic(new QLabel(this))
    , m_labelGroupName(new QLabel(this))
    , m_labelMsg(new QLabel(this))
    , m_labelAdditionalInfo(new QLabel(this))
    , m_btnLine(new QPushButton(this))
    , m_btnAccept(new QPushButton(this))
    , m_btnCancel(new QPushButton(this))
{
    // Id selectors in a Qt stylesheet match these names, so renaming one changes which rules reach
    // the widget.
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelPic->setObjectName(QStringLiteral("m_labelPic"));
    m_labelGroupName->setObjectName(QStringLiteral("m_labelGroupName"));
    m_labelMsg->setObjectName(QStringLiteral("m_labelMsg"));
    m_labelAdditionalInfo->setObjectName(QStringLiteral("m_labelAdditionalInfo"));
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    for (QLabel* label : {m_labelGroupName, m_labelMsg, m_labelAdditionalInfo}) {
        // The texts come from the caller, so they are shown literally instead of being parsed as
        // rich text when they look like HTML.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_labelAdditionalInfo->setWordWrap(true);
    m_btnAccept->setText(tr("接受"));
    m_btnCancel->setText(tr("拒绝"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(31, 20, 20, 20);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout();
    top->setSpacing(0);
    auto* picture = new QVBoxLayout();
    picture->setContentsMargins(0, 10, 0, 0);
    picture->addWidget(m_labelPic);
    picture->addStretch();
    top->addLayout(picture);
    top->addSpacing(15);
    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(0, 15, 0, 5);
    texts->setSpacing(0);
    texts->addWidget(m_labelGroupName);
    texts->addWidget(m_labelMsg);
    top->addLayout(texts, 1);
    auto* close = new QVBoxLayout();
    close->setContentsMargins(0, 4, 4, 0);
    close->addWidget(m_btnClose);
    close->addStretch();
    top->addLayout(close);
    layout->addLayout(top);
    auto* info = new QHBoxLayout();
    info->addSpacing(25);
    info->addWidget(m_labelAdditionalInfo, 1);
    layout->addLayout(info);
    // m_btnLine has no text and no connection; it only fills the row between the additional
    // information and the buttons.
    layout->addWidget(m_btnLine);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 5, 11, 5);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(m_btnAccept);
    buttons->addSpacing(4);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);

    connect(m_btnClose, &QPushButton::clicked, this, &KQ_Group_WPromptDoubleKey::slotClickOnCancel);
    connect(m_btnAccept, &QPushButton::clicked, this, &KQ_Group_WPromptDoubleKey::slotClickOnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &KQ_Group_WPromptDoubleKey::slotClickOnCancel);
    setObjectName(QStringLiteral("KQ_Group_WPromptDoubleKey"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The top edge sits 140 px above the bottom of the available area: with 1920 x 1040 at 0,
        // 0 the corner goes to 1580, 900.
        move(area.right() + 1 - 340, area.bottom() + 1 - 140);
    }
}

KQ_Group_WPromptDoubleKey::~KQ_Group_WPromptDoubleKey() = default;

void KQ_Group_WPromptDoubleKey::setGroupName(QString text)
{
    // An empty text keeps what the label already shows; the other two text setters follow the same
    // rule.
    if (text.isEmpty())
        return;
    m_labelGroupName->setToolTip(htmlToolTip(text));
    m_labelGroupName->setText(elideTitleTextAtSize(text, 222, 14));
}

void KQ_Group_WPromptDoubleKey::setMessage(QString text)
{
    if (text.isEmpty())
        return;
    m_labelMsg->setToolTip(htmlToolTip(text));
    m_labelMsg->setText(elideTitleTextAtSize(text, 222, 12));
}

void KQ_Group_WPromptDoubleKey::setAdditionalInfo(QString text)
{
    if (text.isEmpty())
        return;
    m_labelAdditionalInfo->setToolTip(htmlToolTip(text));
    // Wrapping is on for this label, so the 444 px allowance, twice the 222 px of the lines above,
    // can spread over more than one line.
    m_labelAdditionalInfo->setText(elideTitleTextAtSize(text, 444, 14));
}

void KQ_Group_WPromptDoubleKey::setGroupId(QString groupId)
{
    m_groupId = groupId;
}

void KQ_Group_WPromptDoubleKey::setAccount(QString account)
{
    m_account = account;
}

QString KQ_Group_WPromptDoubleKey::groupNameText() const
{
    return m_labelGroupName->text();
}

QString KQ_Group_WPromptDoubleKey::messageText() const
{
    return m_labelMsg->text();
}

void KQ_Group_WPromptDoubleKey::slotClickOnOk()
{
    // Emitted before close(), so a directly connected receiver runs while the window is still
    // open. Ids that were never set go out as empty strings.
    emit sigAccept(m_groupId, m_account);
    close();
}

void KQ_Group_WPromptDoubleKey::slotClickOnCancel()
{
    emit sigCancel(m_groupId, m_account);
    close();
}

void KQ_Group_WPromptDoubleKey::mousePressEvent(QMouseEvent* event)
{
    // The base class does not see the press, and accepting it keeps Qt from offering it to a
    // parent.
    event->accept();
}

void KQ_Group_WPromptDoubleKey::mouseMoveEvent(QMouseEvent*) {}

void KQ_Group_WPromptDoubleKey::keyPressEvent(QKeyEvent* event)
{
    // Other keys, Escape among them, are dropped because the base class is not called.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        close();
}
