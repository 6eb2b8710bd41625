/*
 * Runs the search field with its dial pad button and turns the dial pad's commands into call
 * requests. Text changes leave through sigTextChanged, whether typed or set by code; a call
 * command is matched against the contacts, packed into an IMParam and handed to the controller.
 * The delete and search buttons share one place inside the field and are swapped according to
 * whether it holds text. Since Qt reports typing and setting text by different signals, code that
 * changes the text has to see to that swap itself.
 */
#include "kq_mainframe_wsearchbar.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_lineedit.h"
#include "kq_common_namevalidator.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_wspacer.h"
#include "kq_mainframe_wdialwidget.h"
#include "xs_contact.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

KQ_MainFrame_WSearchBar::KQ_MainFrame_WSearchBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_MainFrame_WSearchBar"));
    initUi();
    initConnections();
    applyQssFile(QStringLiteral(":/qss/kq_mainframe_wsearchbar.qss"), this);
}

KQ_MainFrame_WSearchBar::~KQ_MainFrame_WSearchBar() = default;

void KQ_MainFrame_WSearchBar::initUi()
{
    m_mainEdit = new KQ_COMMON_LineEdit(this);
    m_mainEdit->setObjectName(QStringLiteral("mainEdit"));
    m_mainEdit->setMaxLength(100);
    // A number or a name copied from a phone or a web page often carries invisible direction marks
    // ("\u202A+375 29…\u202C"): searched with them, it would find nothing.
    m_mainEdit->setValidator(new KQ_Common_NameValidator(m_mainEdit));
    m_mainEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_mainEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The right margin keeps long text from running under the buttons that lie over the end of the
    // field.
    m_mainEdit->setTextMargins(5, 1, 33, 1);
    m_mainEdit->setPlaceholderText(tr("输入姓名、号码等进行查找"));
    m_mainEdit->setToolTip(tr("输入姓名、号码等进行查找"));
    setFocusProxy(m_mainEdit);

    m_dialButton = new QPushButton(this);
    m_dialButton->setObjectName(QStringLiteral("dialButton"));
    // slotRecvButton() tells its buttons apart by this property: 0 is the dial button, 1 the
    // delete button.
    m_dialButton->setProperty("value", 0);
    m_dialButton->setCheckable(true);
    m_dialButton->setChecked(false);
    // A click on the dial button leaves the keyboard focus where it is, so typing can go on in the
    // field.
    m_dialButton->setFocusPolicy(Qt::NoFocus);
    m_dialButton->setToolTip(tr("拨号盘"));
    m_dialButton->setCursor(Qt::ArrowCursor);

    // A child of the field, not of the bar, so it is drawn inside it. The arrow cursor is set
    // because a child would otherwise inherit the text cursor of the field.
    m_deleteButton = new QPushButton(m_mainEdit);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setProperty("value", 1);
    m_deleteButton->setCursor(Qt::ArrowCursor);
    m_deleteButton->hide();

    m_searchButton = new QPushButton(m_mainEdit);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setCursor(Qt::ArrowCursor);

    auto* leftSpace = new KQ_Common_WSpacer(this);
    leftSpace->setObjectName(QStringLiteral("leftSpace"));
    auto* rightSpace = new KQ_Common_WSpacer(this);
    rightSpace->setObjectName(QStringLiteral("rightSpace"));

    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addWidget(leftSpace);
    m_rowLayout->addWidget(m_dialButton);
    m_rowLayout->addWidget(m_mainEdit);
    m_rowLayout->addWidget(rightSpace);

    m_fieldLayout = new QHBoxLayout(m_mainEdit);
    m_fieldLayout->setSpacing(0);
    m_fieldLayout->setContentsMargins(0, 0, 0, 0);
    m_fieldLayout->addStretch();
    m_fieldLayout->addWidget(m_deleteButton);
    m_fieldLayout->addWidget(m_searchButton);

    setTabOrder(m_mainEdit, m_deleteButton);
    setTabOrder(m_deleteButton, m_searchButton);
}

void KQ_MainFrame_WSearchBar::initConnections()
{
    connect(m_deleteButton, SIGNAL(clicked()), this, SLOT(slotRecvButton()));
    connect(m_dialButton, SIGNAL(clicked()), this, SLOT(slotRecvButton()));
    // textEdited comes from typing alone, textChanged also from setText() and clear(). The buttons
    // follow the first and the search follows the second.
    connect(m_mainEdit, SIGNAL(textEdited(QString)), this, SLOT(slotTextEdited(QString)));
    connect(m_mainEdit, SIGNAL(textChanged(const QString&)), this, SIGNAL(sigTextChanged(const QString&)));
}

// clear() does not raise textEdited, so the buttons are put back by hand. If there was text,
// sigTextChanged goes out with an empty string.
void KQ_MainFrame_WSearchBar::clearField()
{
    m_mainEdit->clear();
    m_deleteButton->hide();
    m_searchButton->show();
}

void KQ_MainFrame_WSearchBar::slotTextEdited(QString text)
{
    Q_UNUSED(text);
    const bool hasText = !m_mainEdit->text().isEmpty();
    m_deleteButton->setVisible(hasText);
    m_searchButton->setVisible(!hasText);
}

// Passes the text on through sigTextChanged but leaves the two buttons as they are; for dial pad
// input slotDialButtonClicked() swaps them.
void KQ_MainFrame_WSearchBar::slotEditChange(QString text)
{
    m_mainEdit->setText(text);
}

void KQ_MainFrame_WSearchBar::slotRecvButton()
{
    QObject* button = sender();
    if (!button)
        return;
    // A missing property reads as 0, the dial button's value, so a further button wired to this
    // slot needs a value of its own.
    const int value = button->property("value").toInt();
    if (value == 1) {
        clearField();
    } else if (value == 0) {
        clearField();
        // A checkable button has already toggled when clicked() arrives: the first click sends
        // true and the next one false.
        emit sigShowDialWidget(m_dialButton->isChecked());
    }
}

void KQ_MainFrame_WSearchBar::slotClearSearchBar()
{
    clearField();
}

// Returns the number field of the first contact whose service number fits the dialled one, or an
// empty string, which sends the caller down the plain number path.
QString KQ_MainFrame_WSearchBar::matchDialledNumber(const QString& number)
{
    if (number.isEmpty())
        return QString();
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return QString();
    // Only a contact one of whose numbers holds the dialled one can match: the local search finds
    // those, in the list's order, without a reading of every contact (a front desk's tens of
    // thousands) at each call.
    for (const ZELQ_ULONG id : service->searchLocal(number)) {
        const XS_ContactSP contact = service->getContact(id);
        if (!contact)
            continue;
        const XS_ContactData data = contact->getData();
        const QString& serviceNumber = data.serviceNumber;
        // The service number with its "+" or its "+" and a two-digit country code in front.
        if (serviceNumber.contains(number, Qt::CaseSensitive) && (serviceNumber.mid(1) == number || serviceNumber.mid(3) == number))
            return data.number;
    }
    return QString();
}

void KQ_MainFrame_WSearchBar::slotDialButtonClicked(int command, QString number)
{
    switch (command) {
    case EN_DIAL_CALL:
    case EN_DIAL_VIDEO_CALL: {
        // The field is cleared and the pad closed before the number is checked, so a call command
        // without a number just closes the pad. The number is a copy and survives the clearing.
        clearField();
        m_dialButton->setChecked(false);
        emit sigShowDialWidget(false);
        if (number.isEmpty())
            return;
        const QString account = matchDialledNumber(number);
        // Media 2 asks for video and 1 for voice. The last argument of the request is window mode
        // 1 for a matched contact and 2 for a bare number.
        const int media = command == EN_DIAL_VIDEO_CALL ? 2 : 1;
        if (!account.isEmpty())
            requestDialCall(number, account, media, 1);
        else
            // A number's chat: every form it was typed in reaches the one chat of that number.
            requestDialCall(number, QString(), media, 2);
        break;
    }
    case EN_DIAL_BACKSPACE:
        // The text is read as it stands now: while a digit is left the delete button stays, and
        // after the last one the search button returns.
        if (m_mainEdit->text().isEmpty()) {
            m_deleteButton->hide();
            m_searchButton->show();
        }
        break;
    case EN_DIAL_CLOSE:
        // setChecked() does not raise clicked(), so slotRecvButton() does not run and the hide
        // request has to be emitted here.
        m_dialButton->setChecked(false);
        clearField();
        emit sigShowDialWidget(false);
        break;
    // Every other command counts as input that leaves text in the field.
    default:
        m_deleteButton->show();
        m_searchButton->hide();
        break;
    }
}

// Does nothing without a number or a controller. The parameters travel in a shared pointer, so a
// receiver may keep them after this returns; the type name given to QArgument has to match the
// signal's signature.
void KQ_MainFrame_WSearchBar::requestDialCall(const QString& number, const QString& id, int media, int windowMode)
{
    if (number.isEmpty())
        return;
    const QSharedPointer<QObject> controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame"));
    if (!controller)
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = windowMode;
    param->mediaRequest = media;
    param->id = id;
    param->number = number;
    param->fromDialPad = true;
    QMetaObject::invokeMethod(controller.data(), "sigShowIM", Qt::DirectConnection,
                              QArgument<QSharedPointer<IMParam>>("QSharedPointer<IMParam>", param));
}

// Receives keys the field did not use itself. The event pointer is valid only during the emit, so
// receivers must be connected directly. The base class is not called, so other keys arriving here
// stay accepted and go no further up.
void KQ_MainFrame_WSearchBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit sigKeyPressEvent(event);
        break;
    default:
        break;
    }
}
