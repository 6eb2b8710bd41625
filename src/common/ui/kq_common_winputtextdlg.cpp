/*
 * Builds a dialog around a single validated text field, with the title, placeholder and border
 * width given by the caller. The constructor runs initUi, which creates the widgets and only then
 * fills in the texts and connects the buttons, as both steps use those widgets. The answer leaves
 * in two ways: sigContentText carries it when OK is pressed, and text() reads the field after
 * exec().
 */
#include "kq_common_winputtextdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kq_common_lineedit.h"
#include "kq_common_namevalidator.h"
#include "kq_common_wtitlebar.h"

KQ_Common_WInputTextDlg::KQ_Common_WInputTextDlg(int borderWidth, QString title, QString placeholder, QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
    , m_borderWidth(borderWidth)
    , m_title(title)
    , m_placeholder(placeholder)
    , m_titleBar(nullptr)
    , m_titleLabel(nullptr)
    , m_mainEdit(nullptr)
    , m_divideLine(nullptr)
    , m_okButton(nullptr)
    , m_cancelButton(nullptr)
    , m_outerLayout(nullptr)
    , m_bodyLayout(nullptr)
    , m_buttonLayout(nullptr)
{
    // A virtual call from a constructor reaches this class's version, not a subclass's override.
    // The same holds for retranslateUi and initConnections called from there, so a subclass has to
    // do its own set-up in its own constructor.
    initUi();
}

KQ_Common_WInputTextDlg::~KQ_Common_WInputTextDlg() = default;

void KQ_Common_WInputTextDlg::initUi()
{
    setObjectName(QStringLiteral("KQ_Common_WInputTextDlg"));

    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, 0);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    // The title comes from the caller; as plain text, a \"<b>\" in it is shown as typed and not
    // read as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_mainEdit = new KQ_COMMON_LineEdit(this);
    m_mainEdit->setObjectName(QStringLiteral("mainEdit"));
    // Names, numbers and ids alike: a pasted control character or direction override is dropped.
    m_mainEdit->setValidator(new KQ_Common_NameValidator(m_mainEdit));
    m_divideLine = new QLabel(this);
    m_divideLine->setObjectName(QStringLiteral("divideLine"));
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // Enter in the field confirms.
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));

    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setSpacing(0);
    const int b = m_borderWidth;
    // The same margin on all four sides: with a width of 5 the title bar and body start 5 pixels
    // inside the dialog's edge.
    m_outerLayout->setContentsMargins(b, b, b, b);

    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setSpacing(0);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setAlignment(Qt::AlignHCenter);
    m_buttonLayout->addWidget(m_okButton);
    m_buttonLayout->addSpacing(4);
    m_buttonLayout->addWidget(m_cancelButton);

    m_bodyLayout = new QVBoxLayout;
    m_bodyLayout->setSpacing(0);
    m_bodyLayout->setContentsMargins(20, 0, 20, 0);
    m_bodyLayout->addWidget(m_titleLabel);
    m_bodyLayout->addSpacing(15);
    m_bodyLayout->addWidget(m_mainEdit);
    m_bodyLayout->addSpacing(16);
    m_bodyLayout->addWidget(m_divideLine);
    m_bodyLayout->addSpacing(5);
    m_bodyLayout->addLayout(m_buttonLayout);
    m_bodyLayout->addSpacing(5);

    m_outerLayout->addWidget(m_titleBar);
    m_outerLayout->addLayout(m_bodyLayout);

    // The proxy first: the focus is the field's as the dialog opens (with the dialog itself
    // focused, opening hands the focus on to the default button).
    setFocusProxy(m_mainEdit);
    setFocus(Qt::OtherFocusReason);

    // Has to come after the widgets exist, since both calls use them unchecked.
    retranslateUi();
    initConnections();
}

// Writes the constructor's title and placeholder. setPlaceholderText changes the field alone, so
// calling this again would bring the first placeholder back.
void KQ_Common_WInputTextDlg::retranslateUi()
{
    m_titleLabel->setText(m_title);
    m_mainEdit->setPlaceholderText(m_placeholder);
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
}

// Meant for a single call: a second one would double the connections, and one click on OK would
// run slotOkButton twice.
void KQ_Common_WInputTextDlg::initConnections()
{
    // The call through the member pointer is still virtual, so a subclass that overrides
    // slotOkButton gets the click.
    connect(m_okButton, &QPushButton::clicked, this, &KQ_Common_WInputTextDlg::slotOkButton);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void KQ_Common_WInputTextDlg::slotOkButton()
{
    // Emitted before accept(), so directly connected receivers run while the dialog is still open
    // and before exec() returns. An empty text is sent and accepted like any other.
    emit sigContentText(m_mainEdit->text());
    accept();
}

// Reads the live field whatever way the dialog ended, so after a cancel it still returns what was
// typed; the result of exec() tells whether it counts.
QString KQ_Common_WInputTextDlg::text()
{
    // The field's validator keeps line breaks and every other control out.
    return m_mainEdit->text();
}

void KQ_Common_WInputTextDlg::setText(QString text)
{
    m_mainEdit->setText(text);
}

void KQ_Common_WInputTextDlg::setPlaceholderText(QString text)
{
    m_mainEdit->setPlaceholderText(text);
}

void KQ_Common_WInputTextDlg::selectAll()
{
    // Stays set, so the text is selected again each time the dialog is shown. The direct call
    // below serves a dialog that is already open.
    m_selectAllOnShow = true;
    m_mainEdit->selectAll();
}

void KQ_Common_WInputTextDlg::showEvent(QShowEvent* event)
{
    // The base goes first, so that the selection below is made after its own handling of the
    // event.
    KQ_Common_QssDialog::showEvent(event);
    // The focus moving on to the field as the dialog opens drops a selection made before.
    if (m_selectAllOnShow)
        m_mainEdit->selectAll();
}

void KQ_Common_WInputTextDlg::setMaxLength(int length)
{
    m_mainEdit->setMaxLength(length);
}
