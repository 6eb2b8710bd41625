// Names a colleague gives the files offered, and texts the colleague writes, that would read as
// something else, on a real X server, the colleague played by the backend's control object:
// "x.png.exe" is a program, so its row draws the icon of any program, not a picture's, and no
// picture is shown for it; "invoice.txt<!--.exe", "a<b>.txt" and "&lt;x&gt;.txt" are names, not
// markup, so the recent row, the file notice and the toast draw them whole, as they are; a picture
// named "photo.exe" is saved as the picture it is. A signature with a right-to-left override, a
// bell and an escape in it, 李娜's or the user's own pasted under the name, reads in the order of
// its characters wherever it is drawn, and the user's is kept and sent without them.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_button.h"
#include "kq_common_elidedlabel.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_picturemsg.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_model_uisetting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFileDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTest>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QString offer(const QString& name)
{
    return XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE,
                                                      {{"fileName", name}, {"data", QByteArray("data\n")}});
}

// Why the label does not draw the text whole: the label's text as a user reads it (its markup
// taken away where the label draws rich text) differs, or the ink drawn (from the first to the
// last column holding a pixel far from the background, its top left pixel) is narrower than the
// text's width in the label's font, less what the glyphs' side bearings take. Empty when it does.
QString notDrawnWhole(QLabel* label, const QString& text)
{
    if (!label || !label->isVisible())
        return QStringLiteral("no label shown");
    const QStringList read = User::texts(label->parentWidget()).filter(text, Qt::CaseSensitive);
    const QImage drawn = label->grab().toImage();
    const int background = qGray(drawn.pixel(0, 0));
    int first = -1;
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (qAbs(qGray(drawn.pixel(x, y)) - background) > 48) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    const int ink = first < 0 ? 0 : last - first + 1;
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (read.isEmpty() || ink < needed - 4)
        return QStringLiteral("\"%1\" reads \"%2\", drawn %3 px wide of %4").arg(text, label->text()).arg(ink).arg(needed);
    return QString();
}

} // namespace

class TestAppDisguisedNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

    // The row of the file offered under that name, once shown.
    static KQ_IM_FileReceMsg* rowOf(KQ_IM_WIMWidget* chat, const QString& name)
    {
        KQ_IM_FileReceMsg* found = nullptr;
        (void)QTest::qWaitFor([&] {
            for (KQ_IM_FileReceMsg* row : User::rowsIn<KQ_IM_FileReceMsg>(chat)) {
                const auto* label = row->findChild<KQ_Common_ElidedLabel*>(QStringLiteral("m_fileLabel"));
                if (label && label->fullText() == name && row->isVisible())
                    found = row;
            }
            return found != nullptr;
        }, 5000);
        return found;
    }

    // The type icon as the row draws it.
    static QImage iconOf(KQ_IM_FileReceMsg* row)
    {
        auto* icon = row ? row->findChild<QLabel*>(QStringLiteral("m_imagePic")) : nullptr;
        return icon && icon->isVisible() ? icon->grab().toImage() : QImage();
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    void cleanup()
    {
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // The icon follows the extension the file is opened by, in any case: "x.png.exe" draws a
    // program's icon, "HOLIDAY.JPG" a picture's; neither becomes a picture row.
    void iconFollowsTheRealExtension()
    {
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        const int pictures = int(User::rowsIn<KQ_IM_PictureMsg>(chat).size());
        const QStringList names = {QStringLiteral("plain.exe"), QStringLiteral("photo.png"), QStringLiteral("x.png.exe"),
                                   QStringLiteral("HOLIDAY.JPG")};
        // Each read as it arrives, at the foot of the list.
        QHash<QString, QImage> icons;
        for (const QString& name : names) {
            QVERIFY(!offer(name).isEmpty());
            KQ_IM_FileReceMsg* row = rowOf(chat, name);
            QVERIFY2(row, qPrintable(name));
            QTRY_VERIFY2(!iconOf(row).isNull(), qPrintable(name));
            icons.insert(name, iconOf(row));
        }
        User::screenshot(QStringLiteral("chat-file-icons-real-extension"));
        QVERIFY2(icons.value(QStringLiteral("plain.exe")) != icons.value(QStringLiteral("photo.png")),
                 "a program and a picture draw one icon: the comparison below would prove nothing");
        QVERIFY2(icons.value(QStringLiteral("x.png.exe")) == icons.value(QStringLiteral("plain.exe")),
                 "x.png.exe does not draw a program's icon");
        QVERIFY2(icons.value(QStringLiteral("HOLIDAY.JPG")) == icons.value(QStringLiteral("photo.png")),
                 "HOLIDAY.JPG does not draw a picture's icon");
        QCOMPARE(int(User::rowsIn<KQ_IM_PictureMsg>(chat).size()), pictures);
    }

    // A picture 李娜 named "photo.exe" (a JPEG): 另存为 from the picture's menu proposes a name
    // with the extension of the picture's format, as the save dialog shows it.
    void pictureSavedAsItsFormat()
    {
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        const qsizetype before = User::rowsIn<KQ_IM_PictureMsg>(chat).size();
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(0x3B, 0x7D, 0xD8));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG"));
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_IMAGE,
                                                   {{"fileName", QStringLiteral("photo.exe")}, {"data", jpeg}});
        KQ_IM_PictureMsg* row = nullptr;
        QTRY_VERIFY((row = User::rowsIn<KQ_IM_PictureMsg>(chat).value(before)) && row->isPictureReady() && row->isVisible());

        const auto saveDialog = []() -> QFileDialog* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                    return dialog;
            return nullptr;
        };
        QString proposed;
        QString filter;
        User::Script script;
        script.then("right click", [row] { User::rightClick(row->pictureButton()); })
            .then("另存为", [] { return User::menuWith(QStringLiteral("另存为")); }, [] { User::choose(QStringLiteral("另存为")); })
            .then("the save dialog", [&] { return saveDialog() != nullptr; },
                  [&] {
                      QFileDialog* dialog = saveDialog();
                      User::screenshot(QStringLiteral("chat-picture-save-as"));
                      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                          proposed = name->text();
                      if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                          filter = types->currentText();
                      dialog->reject();
                  });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QVERIFY2(QRegularExpression(QStringLiteral("^savefile\\d{6}\\.jpg$")).match(proposed).hasMatch(), qPrintable(proposed));
        QCOMPARE(filter, QStringLiteral("Images (*.jpg)"));
    }

    // With the chat closed, a name or a text that reads as markup is drawn whole in the recent
    // row, the file notice and the toast.
    void markupLikeNamesDrawnWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("an unclosed comment") << QStringLiteral("invoice.txt<!--.exe");
        QTest::newRow("a tag") << QStringLiteral("a<b>.txt");
        QTest::newRow("entities") << QStringLiteral("&lt;x&gt;.txt");
    }
    void markupLikeNamesDrawnWhole()
    {
        QFETCH(QString, name);
        const QString id = offer(name);
        QPointer<KQ_IM_WFileArrivedNotify> notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + Lina + id);
        QVERIFY(notice);
        // The row shows the newest message once the list has it: read until it does.
        const auto lastMessage = [] {
            QWidget* row = User::recentRow(QStringLiteral("李娜"));
            return row ? row->findChild<QLabel*>(QStringLiteral("m_sigInfoLab")) : nullptr;
        };
        QTRY_COMPARE(notDrawnWhole(lastMessage(), name), QString());
        User::screenshot(QStringLiteral("recent-file-markup-like-name"));
        QCOMPARE(notDrawnWhole(notice->findChild<QLabel*>(QStringLiteral("m_labelFileName")), name), QString());
        notice->close();

        // The same as a text: its toast and the row draw it as written.
        const QString said = QStringLiteral("见") + name;
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_TEXT, {{"text", said}});
        QPointer<KQ_IM_WTextArrivedNotify> toast = User::registered<KQ_IM_WTextArrivedNotify>(QStringLiteral("TextArrivedNotify-") + Lina);
        QVERIFY(toast);
        QTRY_COMPARE(notDrawnWhole(toast->findChild<QLabel*>(QStringLiteral("m_lMsgContentLabel")), said), QString());
        QTRY_COMPARE(notDrawnWhole(lastMessage(), said), QString());
        toast->close();
    }

    // 李娜 writes a signature with a right-to-left override, a bell and an escape in it: her row in
    // the contact list and her chat's header draw it in the order of its characters, without them.
    // The user pastes the same under the name: the box shows it so, and so it is kept and sent.
    void signaturesReadInOrder()
    {
        const QString written = QStringLiteral("Hi\u202EABC 42\a\x1B[31mEND");
        const QString read = QStringLiteral("HiABC 42[31mEND");
        XS_PresCommData data;
        if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
            if (const XS_PresContactPresenceSP hers = presence->getPresence(Lina))
                data = hers->getData();
        data.signature = written;
        XS_LocalControl::instance()->setPresenceData(Lina, data);

        QWidget* main = User::window("KQ_MainFrame_WMainFrame");
        QVERIFY(main);
        QVERIFY(User::click(main->findChild<QPushButton*>(QStringLiteral("m_bContactButton"))));
        QVERIFY(User::openGroup(QStringLiteral("同事")));
        KQ_Contact_ContactItemWidget* row = nullptr;
        QTRY_VERIFY((row = User::contactRow(QStringLiteral("李娜"))) && row->isVisible());
        auto* rowSignature = row->findChild<QLabel*>(QStringLiteral("m_sigInfoLab"));
        QVERIFY(rowSignature);
        QTRY_COMPARE(rowSignature->text(), read);
        User::screenshot(QStringLiteral("contact-row-signature-in-order"));

        QVERIFY(User::click(main->findChild<QPushButton*>(QStringLiteral("m_bRecentButton"))));
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        auto* header = chat->findChild<KQ_Common_ElidedLabel*>(QStringLiteral("m_imPersonWrite"));
        QVERIFY(header);
        QTRY_COMPARE(header->fullText(), read);

        auto* box = main->findChild<QLineEdit*>(QStringLiteral("m_personWrite"));
        QVERIFY(box && box->isVisible());
        QGuiApplication::clipboard()->setText(written);
        QVERIFY(User::click(box));
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!box->hasFocus());
        User::screenshot(QStringLiteral("own-signature-in-order"));
        QCOMPARE(box->text(), read);
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSignature(), read);
        const XS_PresMyPresenceSP mine = XS_PresenceFactory::getService()->getMyPresence();
        QVERIFY(mine);
        QTRY_COMPARE(mine->getMyData().signature, read);

        // Written on two lines in the settings' field: one line, its words apart.
        QPointer<KQ_Setting_WMainWidget> settings = User::openSettings("m_btnPersonal");
        QVERIFY(settings);
        auto* field = settings->findChild<QTextEdit*>(QStringLiteral("m_signatureEdit"));
        QVERIFY(field && field->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("在公司\n随时\u202E联系"));
        QVERIFY(User::click(field));
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(User::click(box));
        QTRY_COMPARE(KQ_Model_UISetting::getInstance()->getSignature(), QStringLiteral("在公司 随时联系"));
        QTRY_COMPARE(field->toPlainText(), QStringLiteral("在公司 随时联系"));
        QTRY_COMPARE(mine->getMyData().signature, QStringLiteral("在公司 随时联系"));
        settings->close();
    }
};

KQ_TEST_MAIN(TestAppDisguisedNames)
#include "tst_kq_app_disguisednames_xcb.moc"
