/*
 * Shows a group invitation or a request to join a group as a prompt with an accept and a refuse
 * button. The constructor builds the widgets, finds the message by its global id, loads m_answer
 * from it and fills the labels from the message's verification fields. Accepting or refusing goes
 * through m_answer and then closes the window; the close button and the Enter keys close it
 * without touching m_answer. A close timer runs meanwhile and is held while the pointer is over
 * the prompt.
 */
#include "kq_im_wpromptdoublekey.h"

#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_im_noticesupport.h"
#include "xs_contact.h"
#include "xs_group.h"
#include "xs_im.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Group names, people's names and their words come from other users.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Made without a parent: the layout it is added to with addLayout takes ownership, so each row
// must be added to one.
QHBoxLayout* row(int left, int top, int right, int bottom)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

// The group's record from the group controller, found by name; the controller is made on first
// use, so before it exists the group service gives the same record.
XS_GroupInfo groupInfo(const QString& groupId)
{
    XS_GroupInfo info;
    if (const QSharedPointer<QObject> groups = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Group"))) {
        // Called by name, so this code needs no header of the controller. The direct connection
        // runs it before invokeMethod returns, so info is filled by then; if no invokable method
        // matches, info stays as constructed.
        QMetaObject::invokeMethod(groups.data(), "getGroupInfo", Qt::DirectConnection, Q_RETURN_ARG(XS_GroupInfo, info),
                                  Q_ARG(QString, groupId));
        return info;
    }
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    // Without a service or a group of that id the default record is returned, and the caller sees
    // an empty adminAccount.
    if (const XS_GroupSP group = service ? service->getGroup(groupId) : XS_GroupSP())
        info = group->getInfo();
    return info;
}

} // namespace

KQ_IM_WPromptDoubleKey::KQ_IM_WPromptDoubleKey(QString globalMsgId, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_globalMsgId(globalMsgId)
{
    setObjectName(QStringLiteral("KQ_IM_WPromptDoubleKey"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wpromptdoublekey.qss")));
    // Must come before the texts, the connections and fill, which all use the widgets it makes.
    initUi();
    m_btnAccept->setText(tr("接受"));
    m_btnCancel->setText(tr("拒绝"));
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_IM_WPromptDoubleKey::slotClickOnClose);
    connect(m_btnAccept, &QPushButton::clicked, this, &KQ_IM_WPromptDoubleKey::slotClickOnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &KQ_IM_WPromptDoubleKey::slotClickOnCancel);
    // When the id finds no message, the prompt still opens, with its labels empty and m_answer not
    // loaded.
    if (const QSharedPointer<XS_ImSystem> message = KQ_IM_NoticeSupport::systemMessage(m_globalMsgId)) {
        const QString content = message->getSystemInfo().content;
        m_answer.read(message, KQ_IM_NoticeSupport::verificationFields(content));
        fill(content);
    }
    // The returned timer is kept because the hover events stop and start it and the destructor
    // deletes it.
    m_closeTimer = KQ_IM_NoticeSupport::restartCloseTimer(this, m_closeTimer, CloseAfterMs);
}

KQ_IM_WPromptDoubleKey::~KQ_IM_WPromptDoubleKey()
{
    if (m_closeTimer)
        m_closeTimer->stop();
    delete m_closeTimer;
}

void KQ_IM_WPromptDoubleKey::initUi()
{
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_labelPic = new QLabel(this);
    m_labelPic->setObjectName(QStringLiteral("m_labelPic"));
    m_labelGroupName = wrappedLabel(this, "m_labelGroupName");
    m_labelMsg = wrappedLabel(this, "m_labelMsg");
    m_labelAdditionalInfo = wrappedLabel(this, "m_labelAdditionalInfo");
    // Shown by fill for a join request only; an invitation has no such line.
    m_labelAdditionalInfo->hide();
    m_btnLine = new QPushButton(this);
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    // A button that serves as the dividing line: without focus, Tab does not stop on it.
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    m_btnAccept = new QPushButton(this);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));

    QHBoxLayout* closeRow = row(0, 4, 4, 0);
    closeRow->addWidget(m_btnClose, 0, Qt::AlignRight);
    auto* picColumn = new QVBoxLayout;
    picColumn->setContentsMargins(0, 0, 0, 0);
    picColumn->addWidget(m_labelPic, 0, Qt::AlignTop);
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    textColumn->setAlignment(Qt::AlignTop);
    textColumn->addWidget(m_labelGroupName);
    textColumn->addSpacing(5);
    textColumn->addWidget(m_labelMsg);
    textColumn->addSpacing(5);
    textColumn->addWidget(m_labelAdditionalInfo);
    QHBoxLayout* mainRow = row(0, 0, 0, 0);
    mainRow->addSpacing(10);
    mainRow->addLayout(picColumn);
    mainRow->addSpacing(10);
    // The stretch gives the text column all the spare width, which the wrapped labels need, while
    // the picture keeps its own.
    mainRow->addLayout(textColumn, 1);
    mainRow->addSpacing(10);
    QHBoxLayout* lineRow = row(10, 0, 10, 0);
    lineRow->addWidget(m_btnLine);
    QHBoxLayout* buttonRow = row(10, 0, 10, 0);
    buttonRow->setAlignment(Qt::AlignRight);
    buttonRow->addWidget(m_btnAccept);
    buttonRow->addSpacing(6);
    buttonRow->addWidget(m_btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addLayout(closeRow);
    layout->addLayout(mainRow);
    layout->addSpacing(5);
    layout->addLayout(lineRow);
    layout->addSpacing(5);
    layout->addLayout(buttonRow);
    layout->addSpacing(5);
}

void KQ_IM_WPromptDoubleKey::fill(const QString& content)
{
    // Fields used here: 0 the kind, 1 the group id, 2 the group name, 5 who asks to join, 6 their
    // added words. value() gives an empty string past the end, so a short content leaves gaps in
    // the text instead of failing.
    const QStringList fields = KQ_IM_NoticeSupport::verificationFields(content);
    const QString kind = fields.value(0);
    const QString groupName = fields.value(2);
    QString message;
    // An invitation names the group's administrator, found in two steps: group id to adminAccount,
    // then account to contact name. If either step yields nothing, the name stays empty and the
    // sentence is shown without it.
    if (kind == QLatin1String("0")) {
        QString adminName;
        const XS_GroupInfo group = groupInfo(fields.value(1));
        const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        if (contacts && !group.adminAccount.isEmpty()) {
            XS_ContactData admin;
            contacts->getContactInfo(group.adminAccount, admin);
            adminName = admin.name;
        }
        message = tr("管理员%1邀请您加入该群").arg(adminName);
    } else if (kind == QLatin1String("1")) {
        // With field 5 "Li" and field 6 "hi" the labels read "Li请求加入群组" and "附加信息：hi".
        message = tr("%1请求加入群组").arg(fields.value(5));
        const QString info = tr("附加信息：%1").arg(fields.value(6));
        m_labelAdditionalInfo->setText(info);
        // A tooltip detects markup by itself and has no plain-text setting as the labels do, so
        // the text goes through htmlToolTip first.
        m_labelAdditionalInfo->setToolTip(htmlToolTip(info));
        m_labelAdditionalInfo->show();
    } else {
        // Any other kind leaves the labels as initUi made them, the group name included.
        return;
    }
    m_labelMsg->setText(message);
    m_labelMsg->setToolTip(htmlToolTip(message));
    m_labelGroupName->setText(groupName);
    m_labelGroupName->setToolTip(htmlToolTip(groupName));
}

void KQ_IM_WPromptDoubleKey::slotClickOnOk()
{
    m_answer.accept();
    close();
}

void KQ_IM_WPromptDoubleKey::slotClickOnCancel()
{
    m_answer.refuse();
    close();
}

void KQ_IM_WPromptDoubleKey::slotClickOnClose()
{
    close();
}

void KQ_IM_WPromptDoubleKey::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the prompt cannot be dragged.
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void KQ_IM_WPromptDoubleKey::keyPressEvent(QKeyEvent* event)
{
    // Enter closes without accepting. Other keys are not handed to the base class, so they do
    // nothing here.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        close();
}

void KQ_IM_WPromptDoubleKey::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWindow::enterEvent(event);
    if (m_closeTimer)
        m_closeTimer->stop();
}

void KQ_IM_WPromptDoubleKey::leaveEvent(QEvent* event)
{
    KQ_Common_QssWindow::leaveEvent(event);
    // Leaving starts the full time again, not what was left: entering one second before the end
    // and leaving again gives another whole CloseAfterMs.
    if (m_closeTimer)
        m_closeTimer->start(CloseAfterMs);
}
