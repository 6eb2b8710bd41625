/*
 * Provides a search bar that turns typing into search signals. Each text change restarts a timer,
 * and when it runs out, or at once on Enter, the trimmed text is sent with a scope flag and two
 * null dates. The bar runs no search itself; whoever connects to the signal does. The scope box is
 * built and given its model but hidden at the end of construction.
 */
#include "kq_history_wsearchtitle.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

// The scope model is created without a parent, and a combo box does not take over a model set on
// it, so this class keeps the pointer and deletes it in the destructor.
KQ_History_WSearchTitle::KQ_History_WSearchTitle(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_scopeModel(new QStringListModel(QStringList{tr("搜索当前")}))
{
    setObjectName(QStringLiteral("KQ_History_WSearchTitle"));
    m_combobox = new QComboBox(this);
    m_combobox->setObjectName(QStringLiteral("m_combobox"));
    m_combobox->setModel(m_scopeModel);
    auto* popup = new QListView(m_combobox);
    popup->setViewMode(QListView::ListMode);
    popup->setFrameShape(QFrame::NoFrame);
    popup->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, popup));
    m_combobox->setView(popup);

    m_wsearch = new QWidget(this);
    m_wsearch->setObjectName(QStringLiteral("m_wsearch"));
    m_lineedit = new QLineEdit(m_wsearch);
    m_lineedit->setObjectName(QStringLiteral("m_lineedit"));
    m_lineedit->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineedit->setMaxLength(128);
    m_lineedit->setPlaceholderText(tr("请输入要查找的内容"));
    auto* searchLayout = new QHBoxLayout(m_wsearch);
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(25, 1, 3, 1);
    searchLayout->addWidget(m_lineedit);

    m_lineLab = new QLabel(this);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));

    auto* line = new QHBoxLayout;
    line->setSpacing(3);
    line->setContentsMargins(15, 0, 0, 0);
    line->addWidget(m_combobox);
    line->addWidget(m_wsearch);
    line->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(7);
    layout->addLayout(line);
    layout->addSpacing(7);
    layout->addWidget(m_lineLab);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wsearchtitle.qss")));

    connect(m_lineedit, &QLineEdit::returnPressed, this, &KQ_History_WSearchTitle::slotBtnClicked);
    connect(m_lineedit, &QLineEdit::textChanged, this, &KQ_History_WSearchTitle::slotTextChanged);
    connect(&m_inputTimer, &QTimer::timeout, this, &KQ_History_WSearchTitle::slotInputTimeOut);
    m_combobox->hide();
}

KQ_History_WSearchTitle::~KQ_History_WSearchTitle()
{
    delete m_scopeModel;
}

// Also runs when code sets the text, since textChanged does not tell typing from setText. With
// keystrokes at 0 and 400 ms the timer runs out once, at 1400 ms.
void KQ_History_WSearchTitle::slotTextChanged(QString)
{
    m_inputTimer.stop();
    m_inputTimer.start(InputDelayMs);
}

void KQ_History_WSearchTitle::slotInputTimeOut()
{
    // The timer is a repeating one; without this stop the same search would go out again every
    // second.
    m_inputTimer.stop();
    emitSearch();
}

void KQ_History_WSearchTitle::slotBtnClicked()
{
    // Enter leaves a pending timer running: it reports the same text once more.
    if (sender() == m_lineedit)
        emitSearch();
}

// Surrounding blanks are dropped, so a field of spaces reports an empty text just as a cleared one
// does. The scope is found by comparing translated texts; the single entry put in by the
// constructor is the other one, which gives false.
void KQ_History_WSearchTitle::emitSearch()
{
    const bool scope = m_combobox->currentText() == tr("搜索所有");
    emit sigSearch(scope, m_lineedit->text().trimmed(), QDateTime(), QDateTime());
}
