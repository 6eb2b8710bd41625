/*
 * Builds the form for a group name and hands the result out through text(). The field's content
 * reaches m_text only in slotOk, which closes the dialog just for a name that is not empty. The
 * close button and \"忽略\" both reject, so the caller sees one and the same refusal and goes on
 * without a name.
 */
#include "kq_common_winputgroupname.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kq_common_functions.h"
#include "kq_common_namevalidator.h"

KQ_Common_WInputGroupName::KQ_Common_WInputGroupName(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("KQ_Common_WInputGroupName"));
    // Replaces the flags as a whole, so a flag added to the base constructor's call would be lost
    // here.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("m_title"));
    m_promptInfo = new QLabel(this);
    m_promptInfo->setObjectName(QStringLiteral("m_promptInfo"));
    m_promptInfo->setWordWrap(true);
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("m_line"));
    m_edit = new QLineEdit(this);
    // Counted in QString's 16-bit units: a character outside the basic plane, such as many emoji,
    // uses up two of the 64.
    m_edit->setMaxLength(64);
    // setValidator takes no ownership; the field as parent is what deletes the validator.
    m_edit->setValidator(new KQ_Common_NameValidator(m_edit));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("m_close"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("m_ok"));
    // Enter in the field confirms the name; the close button is no default.
    m_ok->setDefault(true);
    m_close->setAutoDefault(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("m_cancel"));

    m_topLayout = new QHBoxLayout;
    m_topLayout->addWidget(m_close);
    m_topLayout->setContentsMargins(0, 4, 4, 0);
    // Places the whole row at the right of the main layout; the button keeps its own size.
    m_topLayout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* body = new QVBoxLayout;
    body->addWidget(m_title);
    body->addWidget(m_edit);
    body->addWidget(m_promptInfo);
    body->addWidget(m_line);
    body->setAlignment(Qt::AlignLeft);
    body->setSpacing(10);
    body->setContentsMargins(20, 0, 20, 0);

    m_bottomLayout = new QHBoxLayout;
    m_bottomLayout->addWidget(m_ok);
    m_bottomLayout->addWidget(m_cancel);
    m_bottomLayout->setContentsMargins(20, 0, 20, 0);
    m_bottomLayout->setAlignment(Qt::AlignHCenter);

    // Passing the dialog installs this as its layout; the rows made without a parent pass to it
    // through addLayout.
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(20, 20, 20, 20);
    m_mainLayout->setSpacing(0);
    m_mainLayout->addLayout(m_topLayout);
    m_mainLayout->addLayout(body);
    m_mainLayout->addSpacing(10);
    m_mainLayout->addLayout(m_bottomLayout);
    m_mainLayout->addSpacing(10);

    m_title->setText(tr("请输入群名称"));
    m_edit->setPlaceholderText(tr("请输入群名称"));
    m_promptInfo->setText(tr("忽略将使用默认群名称"));
    m_ok->setText(tr("确定"));
    m_cancel->setText(tr("忽略"));

    connect(m_close, &QPushButton::clicked, this, &KQ_Common_WInputGroupName::slotClose);
    // \"忽略\" shares the close button's slot, so both leave m_text untouched.
    connect(m_cancel, &QPushButton::clicked, this, &KQ_Common_WInputGroupName::slotClose);
    connect(m_ok, &QPushButton::clicked, this, &KQ_Common_WInputGroupName::slotOk);

    // Set on the dialog, the sheet applies to its children as well. Their object names can serve
    // as selectors, so renaming one can cost it its style.
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_winputgroupname.qss")));
}

QString KQ_Common_WInputGroupName::text() const
{
    return m_text;
}

void KQ_Common_WInputGroupName::slotOk()
{
    m_text = m_edit->text();
    // With an empty field OK has no effect and the dialog stays open.
    if (!m_text.isEmpty())
        accept();
}

void KQ_Common_WInputGroupName::slotClose()
{
    reject();
}
