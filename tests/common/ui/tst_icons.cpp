// Default avatars chosen from an address, their images in the bundles, and the presence dot's
// property by status code.

#include <QPixmap>
#include <QTest>

#include "kq_common_icon.h"
#include "kq_common_wstatusicon.h"
#include "kq_testenv.h"

// Checks the path from an address to a picture: an address gives an avatar number, the number and
// a size type give a resource path, and that path must load as an image of the right width. The
// second half checks that a status code becomes a dynamic property on the dot and that the style
// sheet paints the dot from it. The _data slots fill tables whose rows QTest feeds one at a time
// to the slot of the same name without the suffix. The tests share no state, since each builds the
// icon objects it needs.
class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void defaultAvatarIndex_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("index");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("ASCII, sum 0 mod 3") << "0" << 0;        // 48
        QTest::newRow("ASCII, sum 1 mod 3") << "1" << 1;        // 49
        QTest::newRow("ASCII, sum 2 mod 3") << "2" << 2;        // 50
        // The 30 bytes add up to 2317, which is 3 * 772 + 1, so the result is 1. The whole address
        // counts, scheme and host included.
        QTest::newRow("sip uri") << "sip:+375291000002@demo.example" << 1;
        // Non-ASCII: bytes above 0x7F count negative, and only as many bytes as characters.
        QTest::newRow("one two-byte char: -61") << QString::fromUtf8("é") << -1;
        // -27 divides evenly by 3, so a negative sum can still give 0.
        QTest::newRow("one three-byte char: -27") << QString::fromUtf8("张") << 0;
        // The sum is -148, and C++ division truncates toward zero, which leaves -1 and not 2. The
        // letter a is the third byte of a two-character string and is left out; with its 97 the
        // sum would be -51 and the result 0.
        QTest::newRow("two chars, first two bytes: -61 - 87") << QString::fromUtf8("éa") << -1;
        // -95 % 3 is -2, the lowest index the remainder can give, so code that takes an index must
        // cope with -2 to 2.
        QTest::newRow("two three-byte chars: -27 - 68") << QString::fromUtf8("张伟") << -2;
    }

    void defaultAvatarIndex()
    {
        QFETCH(QString, address);
        QFETCH(int, index);
        KQ_Common_Icon icon;
        QCOMPARE(icon.defaultAvatarIndex(address), index);
    }

    void defaultAvatarPath_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sizeType");
        QTest::addColumn<QString>("path");
        QTest::newRow("list 0") << 0 << 0 << ":/image/global/global-avatar-contact-20-01.png";
        QTest::newRow("small 1") << 1 << 1 << ":/image/global/a-pi-smallavanta-contact-02.png";
        QTest::newRow("card 2") << 2 << 2 << ":/image/global/global-avatar-contact-60card-03.png";
        // Index -1 here and -2 below both end at picture 03. Taking the absolute value would send
        // -1 to 02, and wrapping modulo 3 would send -2 to 02.
        QTest::newRow("negative index") << -1 << 0 << ":/image/global/global-avatar-contact-20-03.png";
        // Size types outside 0 to 2, negative ones included, fall back to the 128 card.
        QTest::newRow("size 3") << 0 << 3 << ":/image/global/global-avatar-contact-128card-01.png";
        QTest::newRow("size 4") << 1 << 4 << ":/image/global/global-avatar-contact-128card-02.png";
        QTest::newRow("size -1") << -2 << -1 << ":/image/global/global-avatar-contact-128card-03.png";
    }

    void defaultAvatarPath()
    {
        QFETCH(int, index);
        QFETCH(int, sizeType);
        QFETCH(QString, path);
        QCOMPARE(KQ_Common_Icon::defaultAvatarPath(index, sizeType), path);
    }

    // Every image a caller can be given exists in the bundles, at its size.
    void avatarImagesExist()
    {
        // Widths in pixels, indexed by size type; the last entry is the fallback size, reached
        // here with size type 3.
        const int sizes[] = {20, 30, 60, 128};
        for (int sizeType = 0; sizeType < 4; ++sizeType) {
            for (int index = 0; index < 3; ++index) {
                const QString path = KQ_Common_Icon::defaultAvatarPath(index, sizeType);
                const QPixmap picture(path);
                QVERIFY2(!picture.isNull(), qPrintable(path));
                QCOMPARE(picture.width(), sizes[sizeType]);
            }
        }
        for (const char* status : {"online", "busy", "away", "off"})
            QVERIFY(!QPixmap(QStringLiteral(":/image/global/a-pi-status-%1.png").arg(QLatin1String(status))).isNull());
    }

    void statusProperty_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("status");
        QTest::newRow("0") << 0 << "online";
        QTest::newRow("1") << 1 << "busy";
        QTest::newRow("2") << 2 << "away";
        QTest::newRow("3") << 3 << "offline";
        QTest::newRow("4") << 4 << "calling";
        QTest::newRow("5") << 5 << "default";
        QTest::newRow("6") << 6 << "nodisturb";
        QTest::newRow("7") << 7 << "repast";
        // Codes outside the known range, 8 and -1 here, give the same text as code 5.
        QTest::newRow("8") << 8 << "default";
        QTest::newRow("-1") << -1 << "default";
    }

    void statusProperty()
    {
        QFETCH(int, code);
        QFETCH(QString, status);
        KQ_Common_WStatusIcon icon;
        // The property does not exist until setStatus() runs, whereas the object name and the
        // style sheet are already set by construction.
        QVERIFY(!icon.property("STATUS").isValid());
        QCOMPARE(icon.objectName(), QStringLiteral("KQ_Common_WStatusIcon"));
        QVERIFY(!icon.styleSheet().isEmpty());
        icon.setStatus(code);
        QCOMPARE(icon.property("STATUS").toString(), status);
    }

    // The sheet's property selectors follow a change of status.
    void statusRepaintsInItsColour()
    {
        KQ_Common_WStatusIcon icon;
        icon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icon));
        icon.setStatus(0);
        const QColor online = icon.grab().toImage().pixelColor(icon.width() / 2, icon.height() / 2);
        // The second colour is the real check: Qt does not re-evaluate property selectors by
        // itself when a dynamic property changes, so a dot that is not polished again would keep
        // the first colour.
        icon.setStatus(1);
        const QColor busy = icon.grab().toImage().pixelColor(icon.width() / 2, icon.height() / 2);
        QCOMPARE(online, QColor(QStringLiteral("#2FB56A")));
        QCOMPARE(busy, QColor(QStringLiteral("#E5484D")));
    }
};

KQ_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
