// The server settings of the login window: the country list of the language's file (six spaces
// between entries for zh_CN, two tabs otherwise), the stored code selecting the first name in
// sorted order, the port and address validators, and OK storing all eight keys.

#include "kq_common_instancemgr.h"
#include "kq_common_wcombobox.h"
#include "kq_customisation.h"
#include "kq_model_uisetting.h"
#include "kq_setting_wrcsserviceset.h"
#include "kq_testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QValidator>

namespace {

// Looks at direct children only, so a line edit nested in another widget, such as one inside a
// combo box, is not counted. The tests address fields by their index in this list, which follows
// the dialog's child order: adding, removing or reparenting a line edit there shifts the indexes
// used below.
QList<QLineEdit*> fields(QWidget* dialog)
{
    return dialog->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// Asks the validator directly, without typing, so the exact state is seen. The text is taken by
// value because validate() needs a modifiable string. The field must have a validator.
QValidator::State check(QLineEdit* field, QString text)
{
    int pos = 0;
    return field->validator()->validate(text, pos);
}

// Goes through the shared settings model, so it must run after kqUseCustomisedModel and before the
// dialog under test is built. The port 8080 is the same for every record and is expected back in
// the last field.
void storeRecord(const QString& code, const QString& dmIp)
{
    RCSServerInfo info;
    info.countryCode = code;
    info.dmIp = dmIp;
    info.rpgPort = QStringLiteral("8080");
    KQ_Model_UISetting::getInstance()->slotsetRCSServerInfo(info);
}

} // namespace

// Tests that build the dialog first point the model at a directory, store a record where one is
// needed, and only then construct the dialog, because its widgets are filled during construction.
class TestServerSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Taken before a test hands m_dir to kqUseCustomisedModel; shippedFilesLoad builds its
        // paths from this saved value.
        m_shippedAppDir = KqTest::appDir();
        QVERIFY(kqWriteFile(m_dir.filePath(QStringLiteral("res/country_code/countryCode-zh_CN.txt")),
                            QStringLiteral("白俄罗斯+375      俄罗斯+7      哈萨克斯坦+7      西班牙+34").toUtf8()));
        // Russia stands before Kazakhstan in the file. Taking the first +7 in file order would
        // give Russia, so the expected Kazakhstan proves that the names are sorted first.
        QVERIFY(kqWriteFile(m_dir.filePath(QStringLiteral("res/country_code/countryCode-en_US.txt")),
                            QByteArray("Belarus+375\t\tRussia+7\t\tKazakhstan+7\t\tSpain+34")));
    }

    void entriesBySeparator_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        // A separator at the end of the text yields a last, empty entry: "A+1", "B+2" and "". The
        // splitter keeps it rather than dropping it.
        const QStringList three = {QStringLiteral("A+1"), QStringLiteral("B+2"), QString()};
        QTest::newRow("zh_CN six spaces") << "zh_CN" << "A+1      B+2      " << three;
        QTest::newRow("en_US two tabs") << "en_US" << "A+1\t\tB+2\t\t" << three;
        QTest::newRow("ru_RU two tabs") << "ru_RU" << "A+1\t\tB+2\t\t" << three;
        // With the other language's separator nothing is split, and the whole text comes back as
        // one entry.
        QTest::newRow("zh_CN given tabs") << "zh_CN" << "A+1\t\tB+2" << QStringList{QStringLiteral("A+1\t\tB+2")};
        QTest::newRow("en_US given spaces") << "en_US" << "A+1      B+2" << QStringList{QStringLiteral("A+1      B+2")};
    }

    void entriesBySeparator()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(KQ_Setting_WRCSServiceSet::splitCountryEntries(text, language), entries);
    }

    void storedCodeSelectsFirstNameInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US +7: Kazakhstan before Russia") << "en_US" << "+7" << "Kazakhstan+7";
        QTest::newRow("zh_CN +7: 俄罗斯 before 哈萨克斯坦") << "zh_CN" << "+7" << "俄罗斯+7";
        QTest::newRow("en_US +375") << "en_US" << "+375" << "Belarus+375";
        // A code that no entry carries leaves the combo without a selection, so its text is empty
        // although the list is filled.
        QTest::newRow("unknown code: none") << "en_US" << "+999" << "";
    }

    void storedCodeSelectsFirstNameInOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        kqUseCustomisedModel(m_dir.path(), QString(), language);
        storeRecord(code, QStringLiteral("dm.example"));
        KQ_Setting_WRCSServiceSet dialog;
        auto* combo = dialog.findChild<KQ_Common_WComboBox*>(QStringLiteral("m_CountrySelectCmbox"));
        // Both +7 countries stay in the list; sharing a code does not merge them.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->text(), shown);
        QCOMPARE(fields(&dialog).first()->text(), QStringLiteral("dm.example"));
        QCOMPARE(fields(&dialog).last()->text(), QStringLiteral("8080"));
        // One row is enough for the picture; the other rows read the widgets without showing the
        // dialog.
        if (code == QLatin1String("+375")) {
            dialog.show();
            KqTest::saveScreenshot(&dialog, QStringLiteral("server-settings"));
        }
    }

    void portsAndAddresses_data()
    {
        QTest::addColumn<bool>("port");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // 65535 is the highest port, and 65099, 65006 and 64999 try different digit positions
        // below it. Four zeros pass, while 00080 in the next list fails.
        for (const char* ok : {"65535", "65099", "65006", "8080", "0000", "0", "10000", "64999"})
            QTest::newRow(qPrintable(QStringLiteral("port %1").arg(QLatin1String(ok)))) << true << ok << true;
        for (const char* bad : {"65536", "655350", "80800", "70000", "00080", "80a"})
            QTest::newRow(qPrintable(QStringLiteral("port %1").arg(QLatin1String(bad)))) << true << bad << false;
        // The empty text must be acceptable, since an address may be left blank. Underscore, dot
        // and the bar between two hosts are allowed too.
        for (const char* ok : {"sip_server.example|10.0.0.1", "Host9", ""})
            QTest::newRow(qPrintable(QStringLiteral("address '%1'").arg(QLatin1String(ok)))) << false << ok << true;
        for (const char* bad : {"host:5060", "a/b", "a b"})
            QTest::newRow(qPrintable(QStringLiteral("address '%1'").arg(QLatin1String(bad)))) << false << bad << false;
    }

    void portsAndAddresses()
    {
        QFETCH(bool, port);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        kqUseCustomisedModel(m_dir.path(), QString(), QStringLiteral("en_US"));
        KQ_Setting_WRCSServiceSet dialog;
        const QList<QLineEdit*> all = fields(&dialog);
        // Guards the fixed indexes below: a failing QCOMPARE leaves the function, so at() is not
        // reached with a shifted or shorter list.
        QCOMPARE(all.size(), 7);
        // Ports: DM Port, DM HTTP Port, RPG Port; addresses: DM IP, RPG IP.
        for (int index : port ? QList<int>{1, 2, 6} : QList<int>{0, 5})
            QCOMPARE(check(all.at(index), text) == QValidator::Acceptable, accepted);
        // A refused character never enters the field.
        QLineEdit* field = all.at(port ? 6 : 5);
        // Removes whatever the dialog loaded, so that the comparison sees only the typed
        // characters.
        field->clear();
        // Typed key by key, so each prefix of an accepted text must be let in as well. For 65536
        // the field takes 6553 and refuses the last 6, so it differs from the text.
        QTest::keyClicks(field, text);
        QCOMPARE(field->text() == text, accepted);
        QVERIFY(!all.at(3)->validator());
    }

    void okStoresAllEightKeys()
    {
        kqUseCustomisedModel(m_dir.path(), QString(), QStringLiteral("en_US"));
        storeRecord(QStringLiteral("+34"), QStringLiteral("old.example"));
        KQ_Setting_WRCSServiceSet dialog;
        // The country combo is left alone, so +34 must come from the entry selected by the stored
        // record.
        for (QLineEdit* field : fields(&dialog))
            field->clear();
        fields(&dialog).at(4)->setText(QStringLiteral("v=1"));
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnSure"))->click();

        QSettings* machine = KQ_Model_UISetting::getInstance()->getAppSettings();
        machine->sync();
        // The group is closed again before the first comparison. A failing QCOMPARE returns at
        // once and would otherwise leave the shared settings object inside the group.
        machine->beginGroup(QStringLiteral("RCS_ServerSet"));
        QStringList keys = machine->childKeys();
        const QString code = machine->value(QStringLiteral("CountryCode")).toString();
        // The default tells a missing key from one stored empty: "unset" would mean that DMIP was
        // never written.
        const QString dmIp = machine->value(QStringLiteral("DMIP"), QStringLiteral("unset")).toString();
        const QString value = machine->value(QStringLiteral("CustomParaValue")).toString();
        machine->endGroup();
        // Sorted because the order of childKeys() is not what is tested.
        keys.sort();
        QCOMPARE(keys, (QStringList{"CountryCode", "CustomParaName", "CustomParaValue", "DMHttpPort", "DMIP", "DMPort",
                                    "RPGIP", "RPGPort"}));
        QCOMPARE(code, QStringLiteral("+34"));
        QCOMPARE(dmIp, QString());
        QCOMPARE(value, QStringLiteral("v=1"));
    }

    void cancelStoresNothing()
    {
        kqUseCustomisedModel(m_dir.path(), QString(), QStringLiteral("en_US"));
        storeRecord(QStringLiteral("+34"), QStringLiteral("kept.example"));
        KQ_Setting_WRCSServiceSet dialog;
        fields(&dialog).first()->setText(QStringLiteral("changed"));
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click();
        QCOMPARE(KQ_Model_UISetting::getInstance()->getRCSServerInfo().dmIp, QStringLiteral("kept.example"));
    }

    void missingCountryFileLeavesAllEmpty()
    {
        QTemporaryDir bare;
        kqUseCustomisedModel(bare.path(), QString(), QStringLiteral("en_US"));
        // The record is stored, yet the fields are expected empty: without the country file the
        // dialog does not show the stored values either.
        storeRecord(QStringLiteral("+375"), QStringLiteral("dm.example"));
        KQ_Setting_WRCSServiceSet dialog;
        QCOMPARE(dialog.findChild<KQ_Common_WComboBox*>(QStringLiteral("m_CountrySelectCmbox"))->count(), 0);
        for (QLineEdit* field : fields(&dialog))
            QVERIFY(field->text().isEmpty());
        // OK then stores the empty combo text as the code.
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnSure"))->click();
        // The stored dm.example has been replaced by the empty field.
        QCOMPARE(KQ_Model_UISetting::getInstance()->getRCSServerInfo().dmIp, QString());
    }

    void shippedFilesLoad_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << language;
    }

    // The files the build ships: several entries, each a name, "+" and digits, +375 among them.
    void shippedFilesLoad()
    {
        QFETCH(QString, language);
        QFile file(m_shippedAppDir + QStringLiteral("/res/country_code/countryCode-") + language + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList entries = KQ_Setting_WRCSServiceSet::splitCountryEntries(QString::fromUtf8(file.readAll()), language);
        QVERIFY(entries.size() > 5);
        // The name may not contain a plus sign, and the digits must end the entry. An empty entry
        // fails, so a shipped file must not end with a separator.
        static const QRegularExpression form(QStringLiteral("^[^+]+\\+\\d+$"));
        for (const QString& entry : entries)
            QVERIFY2(form.match(entry).hasMatch(), qPrintable(entry));
        // filter() matches substrings, so a longer code beginning with +375 would count as a
        // second hit.
        QVERIFY(entries.filter(QStringLiteral("+375")).size() == 1);
    }

private:
    QTemporaryDir m_dir;
    QString m_shippedAppDir;
};

KQ_TEST_MAIN(TestServerSet)

#include "tst_setting_serverset.moc"
