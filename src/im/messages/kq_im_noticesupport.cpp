#include "kq_im_noticesupport.h"

#include "kq_common_filesystem.h"
#include "kq_common_messagehtml.h"
#include "kq_common_qsswidget.h"
#include "kq_im_bubbletext.h"
#include "kq_im_receivedfile.h"
#include "xs_im.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Starts a notice's close timer when the notice shows: one made before it shows, or held back
// while a menu is open, is on the screen for its whole time.
class CloseCountFromShow : public QObject
{
public:
    CloseCountFromShow(QTimer* timer, QWidget* notice)
        : QObject(timer)
        , m_timer(timer)
    {
        notice->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_timer->isActive() && !static_cast<QWidget*>(watched)->underMouse())
            m_timer->start();
        return false;
    }

private:
    QTimer* m_timer;
};

} // namespace

QTimer* KQ_IM_NoticeSupport::restartCloseTimer(QWidget* notice, QTimer* old, int ms)
{
    if (old) {
        old->stop();
        delete old;
    }
    auto* timer = new QTimer(notice);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, notice, &QWidget::close);
    // A refill while the pointer rests on the notice must not close it under a coming click: the
    // pointer's leaving starts the count.
    timer->setInterval(ms);
    if (notice->isVisible() && !notice->underMouse())
        timer->start();
    new CloseCountFromShow(timer, notice);
    return timer;
}

QSharedPointer<XS_ImSystem> KQ_IM_NoticeSupport::systemMessage(const QString& globalMsgId)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->getSystemChat() : XS_ImUnifiedChatSP();
    const XS_ImMessageSP message = chat ? chat->getMsg(globalMsgId) : XS_ImMessageSP();
    if (!message || message->getMsgType() != EN_IM_MSG_SYSTEM)
        return XS_ImSystemSP();
    return qSharedPointerObjectCast<XS_ImSystem>(message);
}

QStringList KQ_IM_NoticeSupport::verificationFields(const QString& content)
{
    return content.split(QStringLiteral("||"), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString KQ_IM_NoticeSupport::messageText(const QSharedPointer<XS_ImMessage>& message)
{
    if (const auto text = qSharedPointerObjectCast<XS_ImText>(message))
        return text->getTextInfo().text;
    if (const auto sms = qSharedPointerObjectCast<XS_ImIpSMS>(message))
        return sms->getSmsInfo().text;
    return QString();
}

QString KQ_IM_NoticeSupport::toastLine(const QString& text)
{
    // As the bubble shows it: a text is never read as markup, so "a<b>.txt" is not "a.txt".
    return KQ_Common_MessageHtml::bodyOf(KQ_IM_BubbleText::shownPart(text));
}

void KQ_IM_NoticeSupport::receiveCard(const QSharedPointer<XS_ImMessage>& message)
{
    const auto card = qSharedPointerObjectCast<XS_ImVcard>(message);
    if (!card)
        return;
    const XS_ImVcardInfo info = card->getVcardInfo();
    if (info.stCommonInfo.msgState != 0)
        return;
    // The peer names the file: it becomes a path only through the one checked helper.
    const QString path = KQ_IM_ReceivedFile::pathIn(getRecvDir(), info.cardFile);
    if (!path.isEmpty())
        card->receive(path);
}

KQ_IM_NoticeSupport::RowFrame KQ_IM_NoticeSupport::rowFrame(QWidget* row, int left, int top, int right, int bottom)
{
    RowFrame frame;
    frame.panel = new KQ_Common_QssWidget(row);
    frame.panel->setObjectName(QStringLiteral("m_midWidget"));
    frame.type = new QLabel(frame.panel);
    frame.type->setObjectName(QStringLiteral("m_labelType"));
    frame.time = new QLabel(frame.panel);
    frame.time->setObjectName(QStringLiteral("m_labelTime"));
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(frame.type);
    line->addStretch(1);
    line->addWidget(frame.time);
    frame.column = new QVBoxLayout(frame.panel);
    frame.column->setContentsMargins(left, top, right, bottom);
    frame.column->setSpacing(0);
    frame.column->addLayout(line);
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(frame.panel);
    return frame;
}
