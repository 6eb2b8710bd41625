// The centred notice rows of a multi-party chat's message list, in Chinese and in English, at the
// chat window's smallest and usual sizes, on a real X server: members joined and members left
// show their titles whole wherever the block has room for them (the time beside the title where
// both fit, else beside the names), the time whole, each text clear of the others and inside the
// block; the Chinese rows keep the time beside the title. "查看更多" shows its text whole. With
// KQ_SCREENSHOT_DIR set, the screen is saved at each size.

#include "kq_appclient.h"
#include "kq_languageclient.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_model_uisetting.h"
#include "kq_rowfit.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

const QString WeekendChat = QStringLiteral("T5001");
const QString WeekendSubject = QStringLiteral("周末活动讨论");
const QString LiNa = QStringLiteral("+375291000002");
const QString ZhouTing = QStringLiteral("+375291000009");
const QString YangFan = QStringLiteral("+375291000006");

// The client in a language, each chat in a window of its own.
class LanguageClient : public KqLanguageClient
{
public:
    explicit LanguageClient(const QString& language)
        : KqLanguageClient(language, [] { KQ_Model_UISetting::getInstance()->setMergeImWidget(false); })
    {
    }
};


// The width the label's text is drawn with, against the room the label gives it.
QString drawnCut(const QLabel* label, const QString& whole)
{
    if (!label || !label->isVisible())
        return QStringLiteral("a label is not shown");
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (needed > room)
        return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(label->objectName(), label->text()).arg(needed).arg(room);
    if (!whole.isEmpty() && label->text() != whole)
        return QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(label->objectName(), label->text(), whole);
    return QString();
}

// A membership notice: the title whole where the block has room for it (else cut with "…"), the
// time whole, the three texts apart and inside the block, not clipped; in Chinese the time
// beside the title.
QStringList noticeFaults(QWidget* row, bool chinese)
{
    auto* block = row->findChild<QWidget*>(QStringLiteral("m_contenWidget"));
    auto* title = row->findChild<QLabel*>(QStringLiteral("m_titleLab"));
    auto* time = row->findChild<QLabel*>(QStringLiteral("m_timeLab"));
    auto* names = row->findChild<QLabel*>(QStringLiteral("m_nameLab"));
    if (!block || !title || !time || !names)
        return {QStringLiteral("parts missing")};
    QStringList faults;
    const QStringList titles{QCoreApplication::translate("KQ_IM_MembershipNotice", "新成员加入会话"),
                             QCoreApplication::translate("KQ_IM_MembershipNotice", "成员退出会话")};
    QString whole;
    for (const QString& candidate : titles)
        if (title->text() == candidate || (title->text().endsWith(QChar(0x2026)) && candidate.startsWith(title->text().chopped(1))))
            whole = candidate;
    if (whole.isEmpty())
        return {QStringLiteral("title \"%1\" is no notice title").arg(title->text())};
    // The block's inner width: its left margin and the line's right margin.
    const int room = block->width() - 20;
    if (title->fontMetrics().horizontalAdvance(whole) <= room) {
        if (const QString cut = drawnCut(title, whole); !cut.isEmpty())
            faults << QStringLiteral("title cut with %1 px of room: ").arg(room) + cut;
    } else if (!title->text().endsWith(QChar(0x2026))) {
        faults << QStringLiteral("title \"%1\" neither whole nor cut with \"…\"").arg(title->text());
    }
    if (const QString cut = drawnCut(time, time->text()); !cut.isEmpty())
        faults << cut;
    if (const QString cut = drawnCut(names, QString()); !cut.isEmpty() && !names->text().endsWith(QChar(0x2026)))
        faults << cut;
    const QRect inBlock = block->rect();
    for (const QLabel* label : {title, time, names}) {
        const QRect at(label->mapTo(block, QPoint()), label->size());
        if (!inBlock.contains(at) || label->visibleRegion().boundingRect().width() < label->width())
            faults << QStringLiteral("%1 drawn outside its block or clipped").arg(label->objectName());
    }
    const QRect titleAt(title->mapTo(block, QPoint()), title->size());
    const QRect timeAt(time->mapTo(block, QPoint()), time->size());
    const QRect namesAt(names->mapTo(block, QPoint()), names->size());
    if (titleAt.intersects(timeAt) || namesAt.intersects(timeAt) || titleAt.intersects(namesAt))
        faults << QStringLiteral("texts overlap");
    if (chinese && timeAt.center().y() != titleAt.center().y())
        faults << QStringLiteral("the Chinese time is not beside the title");
    return faults;
}

} // namespace

class TestAppChatLooks : public QObject
{
    Q_OBJECT

private slots:
    void noticeRows_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // 周末活动讨论 with members joined and left, at the size it opens with and at its smallest.
    void noticeRows()
    {
        QFETCH(QString, language);
        LanguageClient session(language);
        QVERIFY(session.ready());
        KQ_IM_WIMWidget* chat = KqUserRoad::openRecent(WeekendSubject);
        QVERIFY(chat);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        auto* list = chat->messageView()->findChild<KQ_IM_WImView*>(QStringLiteral("KQ_Im_View"));
        QVERIFY(list);
        auto* control = XS_LocalControl::instance();
        for (const QString& text : {QStringLiteral("1||") + ZhouTing + QStringLiteral("||") + YangFan, QStringLiteral("0||") + ZhouTing,
                                    QStringLiteral("1||") + ZhouTing})
            QVERIFY(!control->injectMessage(1, WeekendChat, LiNa, EN_IM_MSG_NOTIFICATION, {{"text", text}}).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::shownRowsOf(list, "KQ_IM_NotificationMsg").size() >= 3, 5000);

        // As the chat opens, then as small as it goes.
        for (const bool smallest : {false, true}) {
            if (smallest) {
                chat->resize(1, 1);
                QTRY_VERIFY(chat->width() > 1);
            }
            QTest::qWait(200);
            const QString size = smallest ? QStringLiteral("smallest") : QStringLiteral("usual");
            QStringList faults;
            for (QWidget* row : KqUserRoad::shownRowsOf(list, "KQ_IM_NotificationMsg")) {
                list->scrollTo(list->indexAt(row->geometry().center()), QAbstractItemView::PositionAtCenter);
                QTest::qWait(30);
                for (const QString& fault : noticeFaults(row, language == QLatin1String("zh_CN")))
                    faults << QStringLiteral("%1 at %2 px: %3").arg(size).arg(chat->width()).arg(fault);
            }
            // "查看更多" whole in its button.
            for (QWidget* row : KqUserRoad::shownRowsOf(list, "KQ_IM_WhistoryMsg"))
                for (QPushButton* button : row->findChildren<QPushButton*>())
                    if (button->isVisible() && button->fontMetrics().horizontalAdvance(button->text()) > button->contentsRect().width())
                        faults << QStringLiteral("%1: \"%2\" cut").arg(size, button->text());
            KqUserRoad::screenshot(QStringLiteral("chat-notices-%1-%2").arg(size, language));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
        }
    }
};

KQ_TEST_MAIN(TestAppChatLooks)
#include "tst_kq_app_chatlooks_xcb.moc"
