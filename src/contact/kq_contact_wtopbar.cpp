/*
 * Builds the contact list's header and runs its two buttons. The menu button opens a pop-up beside
 * itself, and the chosen entry's number is passed on through sigClickMenu. The add button fetches
 * a dialog from the contact controller and shows it without blocking. m_etpDialog tells whether
 * such a dialog exists: it is set when one is fetched and cleared when it is destroyed, while
 * accepting or rejecting merely asks for its disposal.
 */
#include "kq_contact_wtopbar.h"

#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_contact.h"
#include "kq_contact_valuemenu.h"
#include "kq_contact_wtopbarmenu.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

KQ_Contact_WTopBar::KQ_Contact_WTopBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_etpDialog(nullptr)
{
    // Called from a constructor, a virtual method resolves to this class's version: an override in
    // a derived class does not run here.
    initUi();
}

KQ_Contact_WTopBar::~KQ_Contact_WTopBar()
{
    freeEtpDialog();
    // The menu object was created without a parent, so nothing else deletes it.
    delete m_menu;
}

void KQ_Contact_WTopBar::initUi()
{
    setObjectName(QStringLiteral("contactTopBar"));
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("m_textLabel"));
    // Takes up the free width, which keeps the title at the left and the buttons at the right.
    m_spacer = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("m_addButton"));
    m_addButton->setFlat(true);
    m_menuButton = new QPushButton(this);
    m_menuButton->setObjectName(QStringLiteral("m_menuButton"));
    m_menuButton->setFlat(true);
    m_menu = new KQ_Contact_WTopBarMenu();
    bottomLabel = new QLabel(this);
    bottomLabel->setObjectName(QStringLiteral("bottomLabel"));

    m_rowLayout = new QHBoxLayout();
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addWidget(m_textLabel);
    m_rowLayout->addItem(m_spacer);
    m_rowLayout->addWidget(m_addButton);
    m_rowLayout->addWidget(m_menuButton);
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_outerLayout->addLayout(m_rowLayout);
    m_outerLayout->addWidget(bottomLabel);

    connect(m_addButton, &QPushButton::clicked, this, &KQ_Contact_WTopBar::slotAddButton);
    connect(m_menuButton, &QPushButton::clicked, this, &KQ_Contact_WTopBar::slotMenuButton);
    // Signal to signal: the number passes through unchanged. The menu object also sends it to the
    // view factory by itself, so a receiver connected to both would be told twice.
    connect(m_menu, &KQ_Contact_WTopBarMenu::sigContactWTopBarMenu, this, &KQ_Contact_WTopBar::sigClickMenu);
    retranslateUi();
    applyRcsVersion();
    applyQssFile(QStringLiteral(":/qss/kq_contact_wtopbar.qss"), this);
}

void KQ_Contact_WTopBar::retranslateUi()
{
    m_textLabel->setText(tr("联系人"));
    m_addButton->setToolTip(tr("添加联系人"));
    m_menuButton->setToolTip(tr("更多菜单"));
}

// Only hides the button; slotAddButton() is public and still works when called.
void KQ_Contact_WTopBar::applyRcsVersion()
{
    if (KQ_Contact_ValueMenu::isRcsEdition())
        m_addButton->hide();
}

// With a button at 1800, w 24 and m 150 on a desktop of 1920, 1800 + 26 + 150 = 1976 is too far
// and the answer is (-152, 0). At 1700 the sum is 1876 and the answer is (26, 0). A menu that ends
// exactly at the edge still fits.
QPoint KQ_Contact_WTopBar::menuPosition(int buttonGlobalX, int w, int m, int desktopWidth)
{
    const QPoint right(w + 2, 0);
    if (buttonGlobalX + right.x() + m > desktopWidth)
        return QPoint(-2 - m, 0);
    return right;
}

void KQ_Contact_WTopBar::slotMenuButton()
{
    KQ_Common_Menu* menu = m_menu->menu();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the width is 0, so a button at zero or further right gets its menu on the
    // left.
    const int desktopWidth = screen ? screen->geometry().width() : 0;
    // The size hint stands in for the width, as a menu not yet shown has no final size.
    const QPoint at = menuPosition(m_menuButton->mapToGlobal(QPoint(0, 0)).x(), m_menuButton->width(),
                                   menu->sizeHint().width(), desktopWidth);
    menu->exec(m_menuButton->mapToGlobal(at));
}

void KQ_Contact_WTopBar::slotAddButton()
{
    // A dialog that already exists is restored and brought to the front instead of fetching a
    // second one.
    if (m_etpDialog) {
        m_etpDialog->showNormal();
        m_etpDialog->activateWindow();
        return;
    }
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    if (!controller)
        return;
    m_etpDialog = nullptr;
    // Called by name. The connection must be direct: a queued call cannot give a return value. The
    // pointer was set to null before, so a failed call is caught below.
    QMetaObject::invokeMethod(controller.data(), "sigEtpContactList", Qt::DirectConnection,
                              Q_RETURN_ARG(QDialog*, m_etpDialog));
    if (!m_etpDialog)
        return;
    connect(m_etpDialog, &QDialog::accepted, this, &KQ_Contact_WTopBar::slotEtpDlgAccept);
    connect(m_etpDialog, &QDialog::rejected, this, &KQ_Contact_WTopBar::slotEtpDlgRejected);
    connect(m_etpDialog, &QObject::destroyed, this, &KQ_Contact_WTopBar::slotObjectDestroyed);
    m_etpDialog->showNormal();
}

// Only the address is compared, as the dialog part of the object is already gone. The check keeps
// the late end of an older dialog from clearing the pointer to a newer one.
void KQ_Contact_WTopBar::slotObjectDestroyed(QObject* object)
{
    if (object == m_etpDialog)
        m_etpDialog = nullptr;
}

void KQ_Contact_WTopBar::slotEtpDlgAccept()
{
    freeEtpDialog();
}

void KQ_Contact_WTopBar::slotEtpDlgRejected()
{
    freeEtpDialog();
}

// Leaves m_etpDialog set; slotObjectDestroyed() clears it once the dialog is really gone.
void KQ_Contact_WTopBar::freeEtpDialog()
{
    if (!m_etpDialog)
        return;
    // The owner (the directory controller) disposes of the dialog later: this may run inside
    // the dialog's own accepted() or rejected().
    QMetaObject::invokeMethod(m_etpDialog, "sigFreeObject", Qt::DirectConnection,
                              Q_ARG(QObject*, m_etpDialog));
}
