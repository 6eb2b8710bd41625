/*
 * A dialog with a drop-down of group names, a confirm button and a cancel button. The constructor
 * does nearly all the work: it creates the widgets, fills the combo box from a list model, nests
 * the layouts and connects the buttons to accept() and reject(). The choice is not copied
 * anywhere: it lives in the combo box, and currentText() reads it from there, so the dialog object
 * must still exist when the caller asks.
 */
#include "kq_common_selectgroupdialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringListModel>
#include <QVBoxLayout>

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_wtitlebar.h"

KQ_Common_SelectGroupDialog::KQ_Common_SelectGroupDialog(int borderWidth, QStringList groups, QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
{
    // Id selectors in a Qt style sheet match object names, so renaming a widget here can cost it
    // its look.
    setObjectName(QStringLiteral("KQ_Common_SelectGroupDialog"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_selectgroupdialog.qss")));

    m_certainBtn = new QPushButton(this);
    m_certainBtn->setObjectName(QStringLiteral("m_certainBtn"));
    m_certainBtn->setFlat(true);
    m_certainBtn->setFocusPolicy(Qt::TabFocus);
    m_certainBtn->setDefault(true);
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));
    m_cancelBtn->setFlat(true);
    m_cancelBtn->setFocusPolicy(Qt::TabFocus);
    m_titleLab = new QLabel(this);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));

    // Created without a parent, and a combo box does not take over a model it is handed, so the
    // destructor deletes it.
    m_model = new QStringListModel(groups);
    m_combobox = new QComboBox(this);
    m_combobox->setObjectName(QStringLiteral("m_combobox"));
    m_combobox->setMaxVisibleItems(5);
    auto* popup = new QListView(m_combobox);
    popup->setViewMode(QListView::ListMode);
    popup->setFrameShape(QFrame::NoFrame);
    // Type 0 leaves the bar enabled; type 1 would disable it.
    popup->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, popup));
    m_combobox->setView(popup);
    m_combobox->setModel(m_model);
    // With no groups the index is -1, and currentText() gives an empty string even after the
    // dialog was accepted.
    m_combobox->setCurrentIndex(groups.isEmpty() ? -1 : 0);

    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, 1);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addSpacing(4);
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 5, 0, 5);

    auto* body = new QVBoxLayout;
    body->addWidget(m_titleLab);
    body->addWidget(m_combobox);
    body->addLayout(buttonRow);
    body->setSpacing(0);
    body->setContentsMargins(20, 0, 20, 0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_titleBar);
    outer->addLayout(body);
    outer->setSpacing(0);
    const int b = borderWidth;
    // With borderWidth 8 the margins are 8 left, 5 top, 8 right and 8 bottom.
    outer->setContentsMargins(b, b - 3, b, b);

    m_titleLab->setText(tr("请选择分组"));
    m_certainBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));

    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &QDialog::accept);
}

KQ_Common_SelectGroupDialog::~KQ_Common_SelectGroupDialog()
{
    // The combo box falls back to an empty model when its model goes.
    delete m_model;
}

QString KQ_Common_SelectGroupDialog::currentText()
{
    return m_combobox->currentText();
}
