/*
 * Builds a title strip and turns a left-button drag on it into moves of the window. A press stores
 * the global position in pressPos, each move passes on the step since then and stores the new
 * position, and the release ends the drag. With a parent the step goes out through sigMove,
 * otherwise the bar moves itself. The two buttons only emit signals, so the owner has to connect
 * them for anything to happen.
 */
#include "kq_meeting_wcreatetitlebar.h"

#include "kq_common_functions.h"
#include "kq_common_wspacer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Meeting_WCreateTitleBar::KQ_Meeting_WCreateTitleBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , pressPos(0, 0)
{
    setObjectName(QStringLiteral("KQ_Meeting_WCreateTitleBar"));
    m_titleLable = new QLabel(this);
    m_titleLable->setObjectName(QStringLiteral("m_titleLable"));
    m_titleLable->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Shows markup characters in a title as they are instead of interpreting them.
    m_titleLable->setTextFormat(Qt::PlainText);
    m_titleToBtn = new KQ_Common_WSpacer(this);
    m_titleToBtn->setObjectName(QStringLiteral("m_titleToBtn"));
    m_minButton = new QPushButton(this);
    m_minButton->setObjectName(QStringLiteral("m_minButton"));
    m_minButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("m_closeButton"));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_bottomLine = new QLabel(this);
    m_bottomLine->setObjectName(QStringLiteral("m_bottomLine"));

    auto* left = new QHBoxLayout;
    left->setSpacing(0);
    left->setContentsMargins(20, 13, 0, 20);
    left->addWidget(m_titleLable);
    left->addWidget(m_titleToBtn);
    auto* right = new QHBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(0, 4, 4, 33);
    right->addWidget(m_minButton);
    right->addSpacing(4);
    right->addWidget(m_closeButton);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left);
    row->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(m_bottomLine);

    connect(m_minButton, &QPushButton::clicked, this, &KQ_Meeting_WCreateTitleBar::sigShowMin);
    connect(m_closeButton, &QPushButton::clicked, this, &KQ_Meeting_WCreateTitleBar::sigClose);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wcreatetitlebar.qss")));
}

KQ_Meeting_WCreateTitleBar::~KQ_Meeting_WCreateTitleBar() = default;

void KQ_Meeting_WCreateTitleBar::setTitle(QString text)
{
    if (!m_titleLable)
        return;
    m_titleLable->setText(text);
    m_titleLable->adjustSize();
}

void KQ_Meeting_WCreateTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressPos = event->globalPosition().toPoint();
        event->accept();
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Meeting_WCreateTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // The comparison is exact: with a second button held as well, the window does not move. Global
    // coordinates are needed because the bar travels with the window.
    if (event->buttons() == Qt::LeftButton && !pressPos.isNull()) {
        const QPoint now = event->globalPosition().toPoint();
        const QPoint offset = now - pressPos;
        if (parentWidget())
            emit sigMove(offset);
        else
            slotMove(offset);
        // Makes the next offset a step, not the whole distance. From (500, 300) to (510, 305) the
        // step is (10, 5); kept at the old point, the next move would count it again.
        pressPos = now;
        event->accept();
    }
    QWidget::mouseMoveEvent(event);
}

void KQ_Meeting_WCreateTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressPos.isNull()) {
        pressPos = QPoint(0, 0);
        event->accept();
    }
    KQ_Common_QssWidget::mouseReleaseEvent(event);
}
