/*
 * Puts together the system-message window: a title panel with its own minimise and close buttons,
 * the message list, and a bottom bar with the history button. The constructor builds the widgets,
 * connects the buttons and sets the texts last. Minimising is done here, but closing and showing
 * the history are only announced by signals, so other objects carry them out.
 */
#include "kq_im_wsystemmsgwidget.h"

#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_qsswidget.h"
#include "kq_common_wpanel.h"
#include "kq_common_wspacer.h"
#include "kq_im_wsystemmsgview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a gap that is a widget with an object name, so that a style sheet rule can select it by
// that name, which a plain layout spacing does not allow.
KQ_Common_WSpacer* spacer(QWidget* parent, const char* name)
{
    auto* s = new KQ_Common_WSpacer(parent);
    s->setObjectName(QLatin1String(name));
    return s;
}

// Common set-up of the two title buttons. Without NoFocus a click would move the keyboard focus to
// the button.
QPushButton* flatButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

KQ_IM_WSystemMsgWidget::KQ_IM_WSystemMsgWidget(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WSystemMsgWidget"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wsystemmsgwidget.qss")));
    // Comes before the connections and retranslateUi(), since both use the pointers it sets.
    initUi();
    connect(m_minButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    // Only passes the click on as sigClose; the window stays open until a receiver of that signal
    // acts.
    connect(m_closeButton, &QPushButton::clicked, this, &KQ_IM_WSystemMsgWidget::sigClose);
    connect(m_btnHistory, &QPushButton::clicked, this, &KQ_IM_WSystemMsgWidget::slotBtnHistoryClicked);
    // Joins signal to signal: KQ_IM emits its own sigShowHistory with the same argument, so its
    // listeners need not know this window. The lookup happens once, here, so an instance
    // registered later is not connected.
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        connect(this, SIGNAL(sigShowHistory(QString)), im.data(), SIGNAL(sigShowHistory(QString)));
    retranslateUi();
}

KQ_IM_WSystemMsgWidget::~KQ_IM_WSystemMsgWidget() = default;

void KQ_IM_WSystemMsgWidget::initUi()
{
    // The value 2 is tied to the cast of this panel's layout to QBoxLayout further down. That cast
    // is not checked at run time, so the two must be changed together.
    auto* bluePanel = new KQ_Common_WPanel(this, 2);
    bluePanel->setObjectName(QStringLiteral("m_wBluePanel"));
    auto* titlePng = new QLabel(bluePanel);
    titlePng->setObjectName(QStringLiteral("m_labelTitlePng"));
    m_labelTitleName = new QLabel(bluePanel);
    m_labelTitleName->setObjectName(QStringLiteral("m_labelTitleName"));
    m_minButton = flatButton(bluePanel, "m_minButton");
    m_closeButton = flatButton(bluePanel, "m_closeButton");

    auto* titleColumn = new QVBoxLayout;
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(0);
    titleColumn->addSpacing(10);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(titlePng);
    titleRow->addSpacing(10);
    titleRow->addWidget(m_labelTitleName);
    titleColumn->addLayout(titleRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    buttonRow->addWidget(spacer(bluePanel, "m_hMinBtnLeftSpacer"));
    buttonRow->addWidget(m_minButton);
    buttonRow->addWidget(spacer(bluePanel, "m_hMinBtnSpacer"));
    buttonRow->addWidget(m_closeButton);
    buttonRow->addWidget(spacer(bluePanel, "m_hCloseBtnSpacer"));
    auto* rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    rightColumn->addLayout(buttonRow);
    rightColumn->addWidget(spacer(bluePanel, "m_vRightBottomSpacer"));
    auto* panelRow = new QHBoxLayout;
    panelRow->setContentsMargins(0, 0, 0, 0);
    panelRow->setSpacing(0);
    panelRow->addSpacing(10);
    panelRow->addLayout(titleColumn);
    // The one stretching part of the row: it takes the spare width and so keeps the title at the
    // left and the buttons at the right.
    KQ_Common_WSpacer* centre = spacer(bluePanel, "m_hCenterSpacer");
    centre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panelRow->addWidget(centre, 1);
    panelRow->addLayout(rightColumn);
    // The panel made with the value 2 lays its content out top to bottom.
    auto* panelLayout = static_cast<QBoxLayout*>(bluePanel->layout());
    panelLayout->addLayout(panelRow);
    panelLayout->addSpacing(20);

    m_pSystemMsgView = new KQ_Im_WSystemMsgView(this);
    m_pSystemMsgView->setObjectName(QStringLiteral("m_pSystemMsgView"));

    // Like the blue panel, the bar is held in a local variable only; its parent, this window,
    // deletes it.
    auto* bottom = new KQ_Common_QssWidget(this);
    bottom->setObjectName(QStringLiteral("m_bottomWidget"));
    m_btnHistory = new QPushButton(bottom);
    m_btnHistory->setObjectName(QStringLiteral("m_btnHistory"));
    m_btnHistory->setFocusPolicy(Qt::NoFocus);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->setSpacing(0);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_btnHistory);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(bluePanel);
    // The list alone has a stretch, so extra height goes to it while the title panel and the
    // bottom bar keep theirs.
    layout->addWidget(m_pSystemMsgView, 1);
    layout->addWidget(bottom);
}

// Holds the window's translated texts in one place; initUi() sets none, so running this again is
// enough to renew them after a change of language.
void KQ_IM_WSystemMsgWidget::retranslateUi()
{
    setWindowTitle(tr("系统消息"));
    m_labelTitleName->setText(tr("系统公告"));
    m_minButton->setToolTip(tr("最小化"));
    m_closeButton->setToolTip(tr("关闭"));
}

// Opens nothing itself: the request travels through the connection to KQ_IM made in the
// constructor.
void KQ_IM_WSystemMsgWidget::slotBtnHistoryClicked()
{
    emit sigShowHistory(QString());
}
