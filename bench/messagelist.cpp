// The message list of a chat on the local backend, over a chat of 10,000 stored texts with
// emoticons: the time until the first screen shows, the time of each "查看更多" as the list grows
// to 2,000 rows, the memory each row costs (with the row widgets the list keeps), the first screen
// of a chat whose last 1,500 messages are unread (every one of them is listed), and one resize of a
// list of 150 text rows with a dictionary of 100 codes (every bubble is wrapped, measured and built
// again). Prints plain lines.
//
// Figures on the shared 8-core machine (RelWithDebInfo, under other builds' load), before and after
// rows inserted at once got their widgets only in view and the delegate kept each text's measured
// height:
//   first screen of a chat with 1,500 unread texts (all listed):  6,000-7,300 ms  ->  960-1,280 ms
//   "查看更多" at 511 / 1,011 rows:                                 6,500 / 25,100 ms  ->  126 / 282 ms
// and once the list gave back the widgets of rows far out of view (quiet machine):
//   "查看更多" at 511 / 1,011 rows:                                 102 / 175 ms  ->  72 / 103 ms
//   heap with 2,011 rows:                                          181 MB (2,000 row widgets) -> 19 MB (40)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>

#include <cstdio>

#include "kq_benchloop.h"
#include "kq_benchmemory.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_im_wimmsgview.h"
#include "kq_im_wimview.h"
#include "kq_localsession.h"
#include "kq_model_immessagemodel.h"
#include "kq_testenv.h"

namespace {

const char* kMe = "+375290000001";
const char* kPeer = "+375290000002";
const int kStored = 10000;
// Who wrote kUnread messages the user has not read yet, after kStored / 10 read ones.
const char* kUnreadPeer = "+375290000003";
const int kUnread = 1500;

QByteArray worldJson(const QStringList& codes)
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}, QJsonObject{{"account", kPeer}, {"name", "Peer"}},
                      QJsonObject{{"account", kUnreadPeer}, {"name", "Writer"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}, QJsonObject{{"account", kPeer}, {"password", "pw"}},
                        QJsonObject{{"account", kUnreadPeer}, {"password", "pw"}}};
    QJsonArray messages;
    for (int i = 0; i < kStored; ++i) {
        const QString text = QStringLiteral("message %1 %2 of a long chat with www.example.com/%1 and %3")
                                 .arg(i)
                                 .arg(codes.at(i % codes.size()), codes.at((i * 7) % codes.size()));
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", kPeer}, {"from", i % 3 ? kPeer : kMe},
                                    {"time", QStringLiteral("day-2 10:%1").arg(i % 60, 2, 10, QLatin1Char('0'))},
                                    {"text", text}});
    }
    const int read = kStored / 10;
    for (int i = 0; i < read + kUnread; ++i)
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", kUnreadPeer}, {"from", kUnreadPeer},
                                    {"time", QStringLiteral("day-1 %1:%2").arg(8 + i / 600).arg(i / 10 % 60, 2, 10, QLatin1Char('0'))},
                                    {"text", QStringLiteral("unread %1 %2").arg(i).arg(codes.at(i % codes.size()))}, {"read", i < read}});
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", accounts},
        {"messages", messages},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void useDictionary(const QSharedPointer<KQ_Common_FaceExpressDictionary>& faces)
{
    const QSharedPointer<KQ_Common_ObjectMgr> registry = KQ_Common_ObjectMgr::getInstance();
    if (const QSharedPointer<QObject> old = registry->getObject(QStringLiteral("imEmotion")))
        registry->slotObjectDestroyed(old.data());
    registry->addObject(QStringLiteral("imEmotion"), faces);
}

// A dictionary of 100 codes: 94 of a list file and the six built in.
QSharedPointer<KQ_Common_FaceExpressDictionary> hundredCodes()
{
    const QString file = KqTest::tempRoot() + QStringLiteral("/hundred.txt");
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        for (int i = 0; i < 94; ++i)
            out.write(QStringLiteral("[code%1] expression-01-smile.png\n").arg(i).toUtf8());
        out.close();
    }
    return kqSharedObject(new KQ_Common_FaceExpressDictionary(file, nullptr));
}

struct Chat
{
    QWidget window;
    KQ_IM_WIMMsgView* frame;
    KQ_IM_WImView* list;
    KQ_Model_ImMessageModel* model;

    explicit Chat(const char* peer = kPeer)
    {
        window.resize(440, 400);
        frame = new KQ_IM_WIMMsgView(&window);
        frame->setGeometry(0, 0, 440, 400);
        list = new KQ_IM_WImView(nullptr, nullptr);
        frame->setView(list);
        model = new KQ_Model_ImMessageModel(QString::fromLatin1(peer), EN_CHAT_TYPE_SINGLE);
        list->setModel(model);
    }
};

void benchList()
{
    Chat chat;
    const long heapBefore = heapKiB();
    QElapsedTimer clock;
    clock.start();
    chat.model->init();
    chat.window.show();
    QCoreApplication::processEvents();
    std::printf("messagelist: first screen of a chat of %d texts (%d rows): %.1f ms\n", kStored, chat.model->rowCount(),
                clock.nsecsElapsed() / 1e6);
    const int firstRows = chat.model->rowCount();
    const long heapFirst = heapKiB();

    int clicks = 0;
    qint64 firstClick = 0;
    qint64 lastClick = 0;
    qint64 total = 0;
    while (chat.model->rowCount() < 2000) {
        clock.start();
        chat.list->slotGetMoreMsg();
        QCoreApplication::processEvents();
        const qint64 spent = clock.nsecsElapsed();
        if (clicks == 0)
            firstClick = spent;
        lastClick = spent;
        total += spent;
        ++clicks;
        if (clicks % 25 == 0)
            std::printf("messagelist: \"查看更多\" at %d rows: %.1f ms\n", chat.model->rowCount(), spent / 1e6);
    }
    std::printf("messagelist: \"查看更多\" %d times to %d rows: first %.1f ms, last %.1f ms, %.1f ms on average\n", clicks,
                chat.model->rowCount(), firstClick / 1e6, lastClick / 1e6, total / 1e6 / clicks);
    // The widgets the list gave back go before the heap is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int widgets = 0;
    for (int row = 0; row < chat.model->rowCount(); ++row)
        widgets += chat.list->indexWidget(chat.model->index(row, 0)) ? 1 : 0;
    const long heapAll = heapKiB();
    std::printf("messagelist: heap %ld KiB before, %ld KiB with %d rows, %ld KiB with %d rows (%d row widgets): %.1f KiB per row\n",
                heapBefore, heapFirst, firstRows, heapAll, chat.model->rowCount(), widgets,
                double(heapAll - heapFirst) / (chat.model->rowCount() - firstRows));
    std::printf("messagelist: resident %ld KiB\n", rssKiB());
}

void benchUnread()
{
    Chat chat(kUnreadPeer);
    QElapsedTimer clock;
    clock.start();
    chat.model->init();
    chat.window.show();
    QCoreApplication::processEvents();
    std::printf("messagelist: first screen of a chat with %d unread texts (%d rows): %.1f ms\n", kUnread, chat.model->rowCount(),
                clock.nsecsElapsed() / 1e6);
}

void benchResize()
{
    useDictionary(hundredCodes());
    Chat chat;
    chat.model->init();
    while (chat.model->rowCount() < 150)
        chat.list->slotGetMoreMsg();
    chat.window.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    chat.window.resize(600, 400);
    chat.frame->resize(600, 400);
    QCoreApplication::processEvents();
    std::printf("messagelist: one resize of a list of %d text rows, 100-code dictionary: %.1f ms\n", chat.model->rowCount(),
                clock.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    KqTest::pinFont();
    const QSharedPointer<KQ_Common_FaceExpressDictionary> faces = kqSharedObject(new KQ_Common_FaceExpressDictionary);
    useDictionary(faces);
    if (KqLocalSession::startServices(worldJson(faces->codes()), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 600000)) {
        std::printf("messagelist: the services did not start\n");
        return 1;
    }
    drainAnswers("messagelist");
    benchUnread();
    benchList();
    benchResize();
    KqLocalSession::stop();
    return 0;
}
