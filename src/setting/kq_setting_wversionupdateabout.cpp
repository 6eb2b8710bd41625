/*
 * Shows release notes in a scrolling text view with two close buttons that do the same. initUi()
 * puts a placeholder text into the view, and setNotes() replaces it only when there is something
 * to show, so a caller may pass empty notes without checking.
 */
#include "kq_setting_wversionupdateabout.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_setting_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

KQ_Setting_WVersionUpdateAbout::KQ_Setting_WVersionUpdateAbout(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WVersionUpdateAbout"));
    initUi();
    setStyleSheet(readTextFile(QStringLiteral(":qss/wversionupdateabout.qss")));
}

KQ_Setting_WVersionUpdateAbout::~KQ_Setting_WVersionUpdateAbout() = default;

void KQ_Setting_WVersionUpdateAbout::initUi()
{
    setWindowTitle(tr("更新说明"));
    m_title = newLabel(this, "m_title", tr("更新说明"));
    m_closeBtn = newButton(this, "m_closeBtn");
    m_tips = new QTextBrowser(this);
    m_tips->setObjectName(QStringLiteral("m_tips"));
    m_tips->setText(tr("无更新说明"));
    // Long lines wrap at the view's width by default, so ordinary text needs no sideways
    // scrolling.
    m_tips->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view takes ownership of the new bar and deletes the one it had, so neither needs
    // deleting here.
    m_tips->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_tips));
    m_spilit = newLabel(this, "m_spilit");
    m_closeBtn2 = newButton(this, "m_closeBtn2", tr("关闭"));

    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(5, 4, 8, 0);
    closeRow->addStretch(1);
    closeRow->addWidget(m_closeBtn);

    auto* titleRow = new QHBoxLayout;
    titleRow->addSpacing(20);
    titleRow->addWidget(m_title);

    auto* text = new QVBoxLayout;
    text->setContentsMargins(25, 17, 25, 19);
    text->addWidget(m_tips);
    text->addSpacing(10);
    text->addWidget(m_spilit);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_closeBtn2);
    buttonRow->addSpacing(25);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->addLayout(closeRow);
    main->addLayout(titleRow);
    main->addLayout(text);
    main->addLayout(buttonRow);
    main->addSpacing(10);

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_closeBtn2, &QPushButton::clicked, this, &QDialog::close);
}

// Because empty text is ignored, a second call with empty notes leaves the first notes in place;
// the placeholder cannot be brought back this way.
void KQ_Setting_WVersionUpdateAbout::setNotes(const QString& notes)
{
    if (!notes.isEmpty())
        m_tips->setText(notes);
}
