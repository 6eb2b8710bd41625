/*
 * Builds a one-row bar in one of two forms, fixed by the mode bits at construction, and reports
 * its clicks as signals without touching a list itself. The button form has an add and a delete
 * button whose clicks are passed straight on. The edit form has name and number fields and a
 * single add button, whose click slotAddButtonClicked sorts out. Widgets of the form that was not
 * built stay null, and the later steps test those pointers instead of the mode.
 */
#include "kq_etpcontact_waddtmpbar.h"

#include "kq_common_lineedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

constexpr int kNameLength = 20;
constexpr int kNumberLength = 32;
constexpr int kButtonGap = 4;

} // namespace

KQ_EtpContact_WAddTmpBar::KQ_EtpContact_WAddTmpBar(int mode, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_mode(mode)
    , m_layout(nullptr)
    , m_textLabel(nullptr)
    , m_nameLabel(nullptr)
    , m_nameEdit(nullptr)
    , m_numberLabel(nullptr)
    , m_numberEdit(nullptr)
    , m_spaceWidget(nullptr)
    , m_addButton(nullptr)
    , m_deleteButton(nullptr)
{
    // initUi has to come first: the other two calls use the add button unchecked and tell the form
    // by which pointers are set.
    initUi();
    retranslateUi();
    initConnections();
}

KQ_EtpContact_WAddTmpBar::~KQ_EtpContact_WAddTmpBar() = default;

bool KQ_EtpContact_WAddTmpBar::isButtonForm() const
{
    // Bit 0x4 wins over bit 0x1: modes 0, 2 and 5 give the button form, modes 1 and 3 the edit
    // form.
    return (m_mode & 0x4) || !(m_mode & 0x1);
}

void KQ_EtpContact_WAddTmpBar::initUi()
{
    setObjectName(QStringLiteral("KQ_EtpContact_WAddTmpBar"));
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(20, 0, 20, 0);

    m_spaceWidget = new QWidget(this);
    m_spaceWidget->setObjectName(QStringLiteral("m_spaceWidget"));
    m_spaceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("addButton"));

    if (isButtonForm()) {
        m_deleteButton = new QPushButton(this);
        m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
        m_layout->addWidget(m_spaceWidget);
        m_layout->addWidget(m_addButton);
        m_layout->addSpacing(kButtonGap);
        // The layout's own spacing is 0, so the gap is 4 px, or 4 + 4 = 8 px with bit 0x4.
        if (m_mode & 0x4)
            m_layout->addSpacing(kButtonGap);
        m_layout->addWidget(m_deleteButton);
        return;
    }

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameEdit = new KQ_COMMON_LineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setMaxLength(kNameLength);
    m_numberLabel = new QLabel(this);
    m_numberLabel->setObjectName(QStringLiteral("numberLabel"));
    m_numberEdit = new KQ_COMMON_LineEdit(this);
    m_numberEdit->setObjectName(QStringLiteral("numberEdit"));
    m_numberEdit->setMaxLength(kNumberLength);
    // Digits, # and * are accepted, so a leading + or a space cannot be typed. The edit owns the
    // validator and deletes it with itself.
    m_numberEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01234565789#*]*")), m_numberEdit));
    m_layout->addWidget(m_textLabel);
    m_layout->addWidget(m_nameLabel);
    m_layout->addWidget(m_nameEdit);
    m_layout->addWidget(m_numberLabel);
    m_layout->addWidget(m_numberEdit);
    m_layout->addWidget(m_spaceWidget);
    m_layout->addWidget(m_addButton);
    m_layout->addSpacing(kButtonGap);
}

void KQ_EtpContact_WAddTmpBar::retranslateUi()
{
    m_addButton->setText(tr("添加"));
    if (m_deleteButton)
        m_deleteButton->setText(tr("删除"));
    // The three labels are created together, so testing one covers all of them.
    if (m_textLabel) {
        m_textLabel->setText(tr("临时联系人："));
        m_nameLabel->setText(tr("姓名"));
        m_numberLabel->setText(tr("号码"));
    }
}

void KQ_EtpContact_WAddTmpBar::initConnections()
{
    if (m_deleteButton) {
        connect(m_addButton, &QPushButton::clicked, this, &KQ_EtpContact_WAddTmpBar::sigAddContact);
        connect(m_deleteButton, &QPushButton::clicked, this, &KQ_EtpContact_WAddTmpBar::sigDelContact);
        return;
    }
    // The edit form's button takes the typed person (or, without a number, the selection).
    connect(m_addButton, &QPushButton::clicked, this, &KQ_EtpContact_WAddTmpBar::slotAddButtonClicked);
}

void KQ_EtpContact_WAddTmpBar::slotAddButtonClicked()
{
    // The number alone decides: a name typed without one is dropped and the selection is added
    // instead. With the name "Li" and the number "123", a contact goes out whose mobileNumber is
    // "123".
    const QString number = m_numberEdit ? m_numberEdit->text() : QString();
    if (!number.isEmpty()) {
        XS_ContactEabData entry;
        entry.contactData.name = m_nameEdit->text();
        entry.contactData.mobileNumber = number;
        emit sigAddTmpContact(entry);
    } else {
        emit sigAddContact();
    }
    // The fields are emptied after either signal, so a second click cannot send the same person
    // again.
    if (m_nameEdit)
        m_nameEdit->clear();
    if (m_numberEdit)
        m_numberEdit->clear();
}
