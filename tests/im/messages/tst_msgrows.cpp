// The text, IP-SMS and view-more rows of the message list, and the frame they share.

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_textbrowser.h"
#include "kq_im_msgrowframe.h"
#include "kq_im_smsmsg.h"
#include "kq_im_textmsg.h"
#include "kq_im_whistorymsg.h"
#include "kq_localsession.h"
#include "kq_model_immsgsmsitemdata.h"
#include "kq_model_immsgtextitemdata.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <ctime>

using namespace KqMsgFixture;

class TestMsgRows : public QObject
{
    Q_OBJECT

    QSharedPointer<KQ_Common_FaceExpressDictionary> m_faces;
    KqRowModel* m_model = nullptr;

    QModelIndex add(const QSharedPointer<KQ_Common_AbstractItemData>& data)
    {
        m_model->add(data);
        return m_model->index(m_model->rowCount() - 1, 0);
    }

    QString code(int i) const { return m_faces->codes().at(i); }
    QString image(int i) const { return m_faces->images().at(i); }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QVERIFY(startServices());
        m_faces = registerDictionary();
        QVERIFY(m_faces->codes().size() >= 2);
    }

    void init() { m_model = new KqRowModel(this); }
    void cleanup() { delete m_model; }
    void cleanupTestCase() { KqLocalSession::stop(); }

    // Own messages: on the right, the time alone, the failure mark; others': on the left under
    // the avatar, the sender and the time. The message is marked shown once.
    void frame()
    {
        KqFakeText* fake = nullptr;
        KQ_IM_TextMsg own(add(textItem(textInfo(true, QStringLiteral("hi")), &fake)), 400, nullptr);
        QVERIFY(own.m_isSend);
        QCOMPARE(fake->reads, 1);
        QCOMPARE(own.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text(), QStringLiteral("2015-03-02 23:30:00"));
        QVERIFY(own.findChild<QWidget*>(QStringLiteral("m_wContentRight")));
        QVERIFY(!own.findChild<QLabel*>(QStringLiteral("m_headPicLab")));
        QVERIFY(own.sendFailMark() && own.sendFailMark()->isHidden());

        const QString peer = QStringLiteral("+375291000002");
        KQ_IM_TextMsg other(add(textItem(textInfo(false, QStringLiteral("hi"), peer))), 400, nullptr);
        QVERIFY(!other.m_isSend);
        QCOMPARE(other.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text(),
                 KQ_IM_MsgRowFrame::senderText(peer) + QStringLiteral("  2015-03-02 23:30:00"));
        QVERIFY(other.findChild<QWidget*>(QStringLiteral("m_wContentLeft")));
        QVERIFY(other.findChild<QLabel*>(QStringLiteral("m_headPicLab")));
        QVERIFY(!other.sendFailMark());

        // Another's message without a sender: header and bubble stay empty.
        KQ_IM_TextMsg nobody(add(textItem(textInfo(false, QStringLiteral("hi"), QString()))), 400, nullptr);
        QVERIFY(nobody.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text().isEmpty());
        QVERIFY(nobody.contentEdit()->toPlainText().isEmpty());
        // Item data of another kind: an empty row.
        KQ_IM_TextMsg wrongKind(add(emptyItem(ITEM_TYPE_IM_IMAGE)), 400, nullptr);
        QVERIFY(!wrongKind.contentEdit());
        QVERIFY(wrongKind.children().isEmpty());
    }

    void senderAndAvatar()
    {
        QCOMPARE(KQ_IM_MsgRowFrame::senderText(QStringLiteral("tel:tel:123")), QStringLiteral("123"));
        // Without a published avatar: the default one by the byte sum of the address modulo 3.
        const QString account = QStringLiteral("+375291000001");
        XS_ContactData record;
        XS_ContactFactory::getService()->getContactInfo(account, record);
        int sum = 0;
        for (const char byte : record.uri.toLocal8Bit())
            sum += byte;
        const QString expected = QStringLiteral(":/image/global/a-pi-smallavanta-contact-0%1.png").arg(sum % 3 + 1);
        QCOMPARE(KQ_IM_MsgRowFrame::defaultAvatarPath(account), expected);
        QCOMPARE(KQ_IM_MsgRowFrame::senderAvatar(account).toImage(), QPixmap(expected).toImage());
    }

    // The text's failure mark: shown for a stored failure and on the later report.
    void sendFailure()
    {
        KQ_IM_TextMsg failed(add(textItem(textInfo(true, QStringLiteral("x"), QString(), QString(), 2))), 400, nullptr);
        QVERIFY(!failed.sendFailMark()->isHidden());
        const QModelIndex index = add(textItem(textInfo(true, QStringLiteral("x"))));
        KQ_IM_TextMsg later(index, 400, nullptr);
        QVERIFY(later.sendFailMark()->isHidden());
        const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgTextItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
        emit data->sigTextSendFailed();
        QVERIFY(!later.sendFailMark()->isHidden());
    }

    void textBubble()
    {
        // A whole HTML document shows as its text.
        KQ_IM_TextMsg document(add(textItem(textInfo(true, QStringLiteral("<html><head></head><body><b>bold</b> text</body></html>")))),
                               400, nullptr);
        QCOMPARE(document.contentEdit()->toPlainText(), QStringLiteral("bold text"));

        // The style marker ends the text; the suffix gives font and colour.
        QFont chosen(QStringLiteral("Courier"));
        chosen.setPixelSize(20);
        const QString styled = QStringLiteral("word") + KQ_Common_FaceExpressDictionary::styleMarker + chosen.toString()
                               + QStringLiteral(".255.0.0");
        KQ_IM_TextMsg style(add(textItem(textInfo(true, styled))), 400, nullptr);
        QCOMPARE(style.contentEdit()->toPlainText(), QStringLiteral("word"));
        QCOMPARE(style.contentEdit()->font().pixelSize(), 20);
        QTextCursor cursor(style.contentEdit()->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));

        // A code between two words swallows one blank on each side; an injected picture is text.
        const QString faces = QStringLiteral("a ") + code(0) + QStringLiteral(" b <img src=\"file:///etc/passwd\">");
        KQ_IM_TextMsg emoticons(add(textItem(textInfo(true, faces))), 400, nullptr);
        QVERIFY(emoticons.content().startsWith(QStringLiteral("a<img src=\"%1\"/>b ").arg(image(0))));
        QVERIFY(emoticons.contentEdit()->toPlainText().contains(QStringLiteral("<img src=\"file:///etc/passwd\">")));
        QVERIFY(!emoticons.content().contains(QStringLiteral("<img src=\"file")));

        // At least 85 wide; a resize lays the lines out again at the new width, by the browser
        // (no break is put into the text).
        KQ_IM_TextMsg one(add(textItem(textInfo(true, QStringLiteral("x")))), 400, nullptr);
        QCOMPARE(one.bubble()->minimumWidth(), 85);
        QCOMPARE(one.bubble()->maximumWidth(), 85);
        const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
        KQ_IM_TextMsg wide(add(textItem(textInfo(true, words))), 800, nullptr);
        wide.resize(800, 200);
        wide.show();
        const auto shownLines = [&wide] {
            QTextDocument* document = wide.contentEdit()->document();
            document->size(); // laid out now
            return document->firstBlock().layout()->lineCount();
        };
        QCOMPARE(shownLines(), 1);
        wide.slotResizeEvent(200);
        QVERIFY(shownLines() >= 3);
        QVERIFY(!wide.content().contains(QStringLiteral("<br>")));
        QCOMPARE(wide.contentEdit()->toPlainText(), words);
        // W + the bubble's 12 px of margins at most
        QVERIFY(wide.bubble()->maximumWidth() <= 200 - 44 - 32 + 12);
    }

    // Without a dictionary the bubble stays empty; the header is still there.
    void textWithoutDictionary()
    {
        unregisterDictionary();
        KQ_IM_TextMsg row(add(textItem(textInfo(true, QStringLiteral("hello")))), 400, nullptr);
        m_faces = registerDictionary();
        QVERIFY(row.contentEdit()->toPlainText().isEmpty());
        QVERIFY(!row.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text().isEmpty());
    }

    void selectionHooks()
    {
        KQ_IM_TextMsg row(add(textItem(textInfo(true, QStringLiteral("a&b <c>")))), 400, nullptr);
        QString out;
        row.appendSelectedText(out);
        QVERIFY(out.isEmpty());
        row.selectAllText(0, 0, 0, 0);
        QVERIFY(row.isSelected() && row.keepsState());
        row.appendSelectedText(out);
        QCOMPARE(out, QStringLiteral("2015-03-02 23:30:00\na&b <c>\n"));
        row.selectAllText(0, 0, 0, 0);
        QVERIFY(!row.isSelected());
        out.clear();
        row.appendSelectedText(out);
        QVERIFY(out.isEmpty());
        row.selectAllText(0, 0, 0, 0);
        row.slotDeselect();
        QVERIFY(!row.isSelected());
        QVERIFY(!row.contentEdit()->textCursor().hasSelection());
    }

    void smsRow()
    {
        // Sent: the normal icon, the warning on failure (also when stored failed), back on success.
        KqFakeSms* fake = nullptr;
        const QModelIndex sent = add(smsItem(textInfo(true, QStringLiteral("x")), &fake));
        KQ_IM_SMSMsg row(sent, 400, nullptr);
        QCOMPARE(fake->reads, 1);
        QCOMPARE(row.statusIconPath(), QStringLiteral(":/image/im/g-messages-sms-n.png"));
        const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgSmsItemData>(KQ_Common_AbstractItemModel::itemDataOf(sent));
        emit data->sigIpSMSSendFailed();
        QCOMPARE(row.statusIconPath(), QStringLiteral(":/image/im/g-messages-sms-warning.png"));
        emit data->sigIpSMSSendOK();
        QCOMPARE(row.statusIconPath(), QStringLiteral(":/image/im/g-messages-sms-n.png"));
        // max(measured, 85) + 30
        QCOMPARE(row.bubble()->maximumWidth(), 115);

        KQ_IM_SMSMsg failed(add(smsItem(textInfo(true, QStringLiteral("x"), QString(), QString(), 2))), 400, nullptr);
        QCOMPARE(failed.statusIconPath(), QStringLiteral(":/image/im/g-messages-sms-warning.png"));

        // Received: no icon, the number and the time; the suffix is dropped and the defaults apply.
        QFont chosen(QStringLiteral("Courier"));
        chosen.setPixelSize(20);
        const QString styled = QStringLiteral("word ") + code(1) + KQ_Common_FaceExpressDictionary::styleMarker
                               + chosen.toString() + QStringLiteral(".255.0.0");
        const QModelIndex in = add(smsItem(textInfo(false, styled, QStringLiteral("tel:+375447777777"))));
        KQ_IM_SMSMsg received(in, 400, nullptr);
        QVERIFY(received.statusIconPath().isEmpty());
        QVERIFY(received.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text().endsWith(QStringLiteral("  2015-03-02 23:30:00")));
        QVERIFY(!received.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text().startsWith(QStringLiteral("tel:")));
        QCOMPARE(received.content(), QStringLiteral("word <img src=\"%1\"/>").arg(image(1)));
        QCOMPARE(received.contentEdit()->font().pixelSize(), 12);
        QTextCursor cursor(received.contentEdit()->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::black));
    }

    // A received SMS's text starts where a received text's does: the first drawn column of the
    // text, from the bubble's left edge, in a grab of each row (short and wrapping texts).
    void receivedSmsTextAtTheTextsMargin()
    {
        // The first column inside the bubble, on the first line of text, drawn in another colour
        // than the bubble's.
        const auto textStart = [](QWidget* row) -> int {
            row->resize(400, 120);
            row->show();
            QTest::qWait(0);
            auto* bubble = row->findChild<QWidget*>(QStringLiteral("m_wContentLeft"));
            auto* text = row->findChild<QTextBrowser*>();
            if (!bubble || !text)
                return -1;
            const QImage image = row->grab().toImage();
            const QRect box(bubble->mapTo(row, QPoint()), bubble->size());
            const QColor surface = image.pixelColor(box.left() + 4, box.center().y());
            const QRect lines(text->mapTo(row, QPoint()), text->size());
            for (int x = box.left() + 2; x < box.right(); ++x)
                for (int y = lines.top(); y < qMin(lines.bottom(), lines.top() + 20); ++y) {
                    const QColor c = image.pixelColor(x, y);
                    if (qAbs(c.red() - surface.red()) + qAbs(c.green() - surface.green()) + qAbs(c.blue() - surface.blue()) > 150)
                        return x - box.left();
                }
            return -1;
        };
        for (const QString& words : {QStringLiteral("Hello"), QStringLiteral("Hello, this text wraps over several lines of the bubble at this width.")}) {
            KQ_IM_TextMsg text(add(textItem(textInfo(false, words))), 400, nullptr);
            KQ_IM_SMSMsg sms(add(smsItem(textInfo(false, words))), 400, nullptr);
            const int textAt = textStart(&text);
            const int smsAt = textStart(&sms);
            QVERIFY2(textAt > 0 && qAbs(smsAt - textAt) <= 1, qPrintable(QStringLiteral("\"%1\": a text's starts %2 px into its bubble, an SMS's %3 px").arg(words).arg(textAt).arg(smsAt)));
        }
    }

    // The view-more row: "查看更多" centred at any width, a click asks for more.
    void viewMoreRow()
    {
        KQ_IM_WhistoryMsg row(add(emptyItem(ITEM_TYPE_IM_MORE_MSG)), nullptr);
        QCOMPARE(row.button()->text(), QStringLiteral("查看更多"));
        QCOMPARE(row.button()->focusPolicy(), Qt::NoFocus);
        QSignalSpy more(&row, &KQ_IM_WhistoryMsg::sigGetMoreMsg);
        for (const int width : {200, 600}) {
            row.resize(width, 25);
            row.show();
            QTest::qWait(0);
            QVERIFY(qAbs(row.button()->geometry().center().x() - width / 2) <= 1);
        }
        QTest::mouseClick(row.button(), Qt::LeftButton);
        QCOMPARE(more.size(), 1);
    }

    // Without the presence service a text row has neither header nor bubble.
    void noPresenceService()
    {
        KqLocalSession::stop();
        QVERIFY(!XS_PresenceFactory::getService());
        KQ_IM_TextMsg row(add(textItem(textInfo(true, QStringLiteral("hello")))), 400, nullptr);
        QVERIFY(row.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->text().isEmpty());
        QVERIFY(row.contentEdit()->toPlainText().isEmpty());
    }
};

KQ_TEST_MAIN(TestMsgRows)
#include "tst_msgrows.moc"
