/*
 * Builds one of two layouts around the same search bar, chosen once in the constructor from the
 * mode. The widgets of the layout not chosen stay null, which is why the methods for the title and
 * the filter text test their label first. Changes of the search text are passed on in both
 * layouts; the filter text is set from outside through two slots, and the last call wins.
 */
#include "kq_etpcontact_wtopwidget.h"

#include "kq_etpcontact_wsearchbar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_EtpContact_WTopWidget::KQ_EtpContact_WTopWidget(int mode, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_mode(mode)
    , m_searchBar(new KQ_EtpContact_WSearchBar(mode, this))
    , m_structBtn(nullptr)
    , m_structLab(nullptr)
    , m_structShow(nullptr)
    , m_titleLabel(nullptr)
{
    setObjectName(QStringLiteral("KQ_EtpContact_WTopWidget"));
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    // Only the lowest bit counts: modes 1 and 3 build the browse layout, 0 and 2 the select
    // layout.
    if (m_mode & 0x1) {
        m_structBtn = new QPushButton(this);
        m_structBtn->setObjectName(QStringLiteral("m_structBtn"));
        m_structBtn->setFlat(true);
        m_structBtn->setIcon(QIcon(QStringLiteral(":/image/etpcontact/a-pi-smallavatar-structure.png")));
        m_structBtn->setCursor(Qt::PointingHandCursor);
        m_structBtn->setFocusPolicy(Qt::NoFocus);
        // In a dialog a push button is auto-default unless told otherwise, and Enter in the search
        // bar could then press it.
        m_structBtn->setAutoDefault(false);
        m_structLab = new QLabel(tr("筛选对象："), this);
        m_structLab->setObjectName(QStringLiteral("m_structLab"));
        // Says what the list below shows: nothing until a department is chosen or a search runs.
        m_structShow = new QLabel(tr("未选择"), this);
        m_structShow->setObjectName(QStringLiteral("m_structShow"));
        // Department names are data: a name containing markup is shown as it is written.
        m_structShow->setTextFormat(Qt::PlainText);

        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(20, 5, 20, 10);
        auto* row = new QHBoxLayout();
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(m_structBtn);
        row->addSpacing(4);
        row->addWidget(m_structLab);
        row->addSpacing(2);
        row->addWidget(m_structShow);
        row->addStretch();
        layout->addLayout(row);
        layout->addWidget(m_searchBar);
        connect(m_structBtn, &QPushButton::clicked, this, &KQ_EtpContact_WTopWidget::sigStructBtnClicked);
        connect(m_structBtn, &QPushButton::clicked, m_searchBar, &KQ_EtpContact_WSearchBar::slotStructBtnClicked);
    } else {
        m_titleLabel = new QLabel(tr("选择联系人"), this);
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        auto* layout = new QHBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(20, 0, 20, 0);
        layout->addWidget(m_titleLabel);
        layout->addSpacing(17);
        layout->addWidget(m_searchBar);
        layout->addSpacing(16);
    }
    // Giving this widget the focus puts it in the search bar.
    setFocusProxy(m_searchBar);
    connect(m_searchBar, &KQ_EtpContact_WSearchBar::sigSearchTextChanged, this, &KQ_EtpContact_WTopWidget::sigSearchTextChanged);
}

KQ_EtpContact_WTopWidget::~KQ_EtpContact_WTopWidget() = default;

void KQ_EtpContact_WTopWidget::setTitle(const QString& title)
{
    if (m_titleLabel)
        m_titleLabel->setText(title);
}

QString KQ_EtpContact_WTopWidget::title() const
{
    // Empty in the browse layout, which has no title label.
    return m_titleLabel ? m_titleLabel->text() : QString();
}

void KQ_EtpContact_WTopWidget::slotClearSearchEdit()
{
    m_searchBar->slotClear();
}

QString KQ_EtpContact_WTopWidget::filterText() const
{
    return m_structShow ? m_structShow->text() : QString();
}

void KQ_EtpContact_WTopWidget::slotShowDepartment(const QString& name)
{
    // An empty name changes nothing, so the label keeps what it said before.
    if (m_structShow && !name.isEmpty())
        m_structShow->setText(name);
}

void KQ_EtpContact_WTopWidget::slotShowSearch(const QString& text)
{
    // The search text itself is not shown, only whether there is one: "abc" gives "全部企业联系人", an
    // empty text gives "未选择".
    if (m_structShow)
        m_structShow->setText(text.isEmpty() ? tr("未选择") : tr("全部企业联系人"));
}
