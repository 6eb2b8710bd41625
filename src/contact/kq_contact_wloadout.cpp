/*
 * Lists the contact groups as rows with a tick box each and hands the ticked names on. The
 * constructor keeps the names, builds one row per name and wires the buttons; confirming reads the
 * ticks back by row number. Row i of the list and entry i of m_groupList must therefore stand for
 * the same group as long as the dialog lives. Closing by the title bar or the cancel button ends
 * in reject() and emits no selection.
 */
#include "kq_contact_wloadout.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_wloaditemwidget.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Contact_WLoadOut::KQ_Contact_WLoadOut(QStringList groups, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_groupList(groups)
{
    setObjectName(QStringLiteral("KQ_Contact_WLoadOut"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_contact_wloadout.qss")));
    // Must run before the connections below: until then the title bar and button pointers are
    // null.
    initUi();
    connect(m_titlebar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &KQ_Contact_WLoadOut::slotCertainBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

KQ_Contact_WLoadOut::~KQ_Contact_WLoadOut() = default;

void KQ_Contact_WLoadOut::initUi()
{
    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton,
                                        KQ_Common_WTitleBar::OnLightSurface);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_topWidget = new QWidget(this);
    m_topWidget->setObjectName(QStringLiteral("m_topWidget"));
    m_titleLab = new QLabel(m_topWidget);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));
    m_lineLab = new QLabel(m_topWidget);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));
    m_bottomLineLab = new QLabel(this);
    // Shares its object name with the line under the title, so a style rule for that name reaches
    // both.
    m_bottomLineLab->setObjectName(QStringLiteral("m_lineLab"));
    m_loadoutList = new QListWidget(this);
    m_loadoutList->setObjectName(QStringLiteral("m_loadoutList"));
    m_loadoutList->setFrameShape(QFrame::NoFrame);
    m_loadoutList->setFocusPolicy(Qt::NoFocus);
    m_loadoutList->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_loadoutList));
    m_loadoutList->setStyleSheet(QStringLiteral("QListWidget::item{height:30px;}"));
    for (const QString& group : std::as_const(m_groupList)) {
        auto* item = new QListWidgetItem(m_loadoutList);
        // An item does not take its height from the widget set on it. The hint gives the row the
        // same 30 pixels as the style above.
        item->setSizeHint(QSize(0, 30));
        m_loadoutList->setItemWidget(item, new KQ_Contact_WLoadItemWidget(group));
    }
    m_certainBtn = new QPushButton(this);
    m_certainBtn->setObjectName(QStringLiteral("m_certainBtn"));
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));

    auto* top = new QVBoxLayout(m_topWidget);
    top->setContentsMargins(20, 0, 20, 0);
    top->addWidget(m_titleLab);
    top->addWidget(m_lineLab);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(20, 10, 20, 10);
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addWidget(m_cancelBtn);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addWidget(m_titlebar);
    outer->addWidget(m_topWidget);
    outer->addWidget(m_loadoutList, 1);
    outer->addWidget(m_bottomLineLab);
    outer->addLayout(buttonRow);

    const QString title = tr("导出联系人");
    setWindowTitle(title);
    m_titleLab->setText(title);
    m_certainBtn->setText(tr("确认"));
    m_cancelBtn->setText(tr("取消"));
}

// Collects names by row number, not from the row widgets. With groups A, B and C and rows 0 and 2
// ticked, chosen becomes A, C.
void KQ_Contact_WLoadOut::slotCertainBtnClicked()
{
    QStringList chosen;
    for (int i = 0; i < m_loadoutList->count() && i < m_groupList.size(); ++i) {
        const auto* row = qobject_cast<KQ_Contact_WLoadItemWidget*>(m_loadoutList->itemWidget(m_loadoutList->item(i)));
        if (row && row->isChecked())
            chosen.append(m_groupList.at(i));
    }
    // With nothing ticked the dialog stays open after the tip, so the user can still choose; no
    // empty list is emitted.
    if (chosen.isEmpty()) {
        showTipsDialog(settingBorderWidth(), tr("请选择一个分组"));
        return;
    }
    // Closed before the signal, because a directly connected receiver runs inside the emit and may
    // open its own window. accept() is not called here: the choice reaches the caller through the
    // signal.
    close();
    emit sigLoadOutContact(chosen);
}
