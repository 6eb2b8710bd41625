// The picker's search bar (its two forms, Enter and the clear button, the switch to searching
// while typing, a pasted keyword) and the temporary-contact bar (its two forms, the number field, the gap).
#include "kq_common_lineedit.h"
#include "kq_etpcontact_waddtmpbar.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_testenv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Searches everything below the bar by object name, so the tests depend on the names the bars give
// their buttons; a name that matches nothing comes back as null.
QPushButton* button(QWidget* bar, const char* name)
{
    return bar->findChild<QPushButton*>(QLatin1String(name));
}

// Reduces the recorded emissions to their first argument, in order of arrival, so one comparison
// checks both how many searches went out and with which keywords. An emission with an empty
// keyword stays in the list as an empty string.
QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).toString());
    return out;
}

} // namespace

class TestEtpContactBars : public QObject
{
    Q_OBJECT

private slots:
    void keywordIsAtMost128Characters()
    {
        KQ_EtpContact_WSearchBar bar(2);
        // One key more than the limit: the 129th must not make the text longer.
        QTest::keyClicks(bar.lineEdit(), QString(129, QLatin1Char('a')));
        QCOMPARE(bar.lineEdit()->text().size(), 128);
    }

    void formsDecideWhenTypingSearches()
    {
        // The icon form of a selection picker searches on every change.
        KQ_EtpContact_WSearchBar icon(2);
        QCOMPARE(icon.objectName(), QStringLiteral("KQ_EtpContact_WSearchBar"));
        QSignalSpy iconSpy(&icon, &KQ_EtpContact_WSearchBar::sigSearchTextChanged);
        QTest::keyClicks(icon.lineEdit(), QStringLiteral("ab"));
        // Two keys make two signals, each carrying the whole text so far and not just the new
        // letter.
        QCOMPARE(texts(iconSpy), (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));

        // The button form waits for the button or Enter.
        KQ_EtpContact_WSearchBar form(1);
        QCOMPARE(form.objectName(), QStringLiteral("KQ_EtpContact_WSearchBarSearch"));
        QSignalSpy spy(&form, &KQ_EtpContact_WSearchBar::sigSearchTextChanged);
        QTest::keyClicks(form.lineEdit(), QStringLiteral("ab"));
        QVERIFY(spy.isEmpty());
        button(&form, "searchButton")->click();
        QCOMPARE(texts(spy), QStringList{QStringLiteral("ab")});

        // The department button turns on searching while typing and hides the button; again: off.
        form.slotStructBtnClicked();
        // The form is not shown in this test, so isVisible() would be false in either state;
        // isHidden() reads the button's own state.
        QVERIFY(button(&form, "searchButton")->isHidden());
        QTest::keyClicks(form.lineEdit(), QStringLiteral("c"));
        QCOMPARE(texts(spy).last(), QStringLiteral("abc"));
        form.slotStructBtnClicked();
        QVERIFY(!button(&form, "searchButton")->isHidden());
        QTest::keyClicks(form.lineEdit(), QStringLiteral("d"));
        // The two are "ab" from the button and "abc" from typing; the "d" typed after switching
        // back adds none.
        QCOMPARE(spy.size(), 2);
    }

    void enterKeepsTheKeywordFromItsOwnClear()
    {
        KQ_EtpContact_WSearchBar bar(1);
        bar.show();
        QSignalSpy spy(&bar, &KQ_EtpContact_WSearchBar::sigSearchTextChanged);
        QTest::keyClicks(bar.lineEdit(), QStringLiteral("Alpha"));
        QPushButton* clear = button(&bar, "deleteButton");
        QVERIFY(!clear->isHidden());
        QTest::keyClick(bar.lineEdit(), Qt::Key_Return);
        // Five typed letters sent nothing in this form, so the single entry comes from Return.
        QCOMPARE(texts(spy), QStringList{QStringLiteral("Alpha")});
        // The clear that the same key press reaches is ignored.
        clear->click();
        QCOMPARE(bar.lineEdit()->text(), QStringLiteral("Alpha"));
        QCOMPARE(spy.size(), 1);
        // Return holds the clear button off for a moment. qWait() keeps the event loop running
        // meanwhile, and a hold longer than these 200 ms would fail the checks below.
        QTest::qWait(200);
        clear->click();
        QCOMPARE(bar.lineEdit()->text(), QString());
        // Clearing sends an empty keyword at once, even in the form that otherwise waits for the
        // button or Enter.
        QCOMPARE(texts(spy).last(), QString());
        QVERIFY(clear->isHidden());
    }

    // A number pasted with the invisible marks a phone or a web page copies around it is searched
    // as it reads, in both forms.
    void pastedKeywordIsSearchedAsItReads()
    {
        for (const int form : {1, 2}) {
            KQ_EtpContact_WSearchBar bar(form);
            QSignalSpy spy(&bar, &KQ_EtpContact_WSearchBar::sigSearchTextChanged);
            // U+202A and U+202C are direction marks that take no room on screen but would make the
            // keyword 19 characters long instead of 17.
            QGuiApplication::clipboard()->setText(QStringLiteral("\u202A+375 29 100-00-02\u202C"));
            bar.lineEdit()->setFocus();
            QTest::keyClick(bar.lineEdit(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(bar.lineEdit()->text(), QStringLiteral("+375 29 100-00-02"));
            QTest::keyClick(bar.lineEdit(), Qt::Key_Return);
            QVERIFY(!spy.isEmpty());
            // Just the last signal is compared, because form 2 already searches on the paste while
            // form 1 waits for Return.
            QCOMPARE(texts(spy).last(), QStringLiteral("+375 29 100-00-02"));
        }
    }

    void clearButtonFollowsTheText()
    {
        KQ_EtpContact_WSearchBar bar(2);
        QPushButton* clear = button(&bar, "deleteButton");
        QVERIFY(clear->isHidden());
        // Text set by code makes QLineEdit emit textChanged() but not textEdited(), so a button
        // that followed user edits alone would stay hidden here.
        bar.lineEdit()->setText(QStringLiteral("x"));
        QVERIFY(!clear->isHidden());
        bar.lineEdit()->selectAll();
        QTest::keyClick(bar.lineEdit(), Qt::Key_Delete);
        QVERIFY(clear->isHidden());
    }

    void numberFieldTakesDialCharactersOnly()
    {
        KQ_EtpContact_WAddTmpBar bar(1);
        QVERIFY(!bar.isButtonForm());
        auto* number = bar.findChild<KQ_COMMON_LineEdit*>(QStringLiteral("numberEdit"));
        auto* name = bar.findChild<KQ_COMMON_LineEdit*>(QStringLiteral("nameEdit"));
        QVERIFY(number && name);
        QTest::keyClicks(number, QStringLiteral("1a2#b*"));
        // The letters are dropped and the rest keeps its order: 1a2#b* becomes 12#*.
        QCOMPARE(number->text(), QStringLiteral("12#*"));

        QSignalSpy added(&bar, &KQ_EtpContact_WAddTmpBar::sigAddContact);
        // The signal is overloaded, so qOverload has to pick the variant that carries the contact
        // entry.
        QSignalSpy temporary(&bar, qOverload<XS_ContactEabData>(&KQ_EtpContact_WAddTmpBar::sigAddTmpContact));
        name->setText(QStringLiteral("Guest"));
        bar.slotAddButtonClicked();
        QCOMPARE(temporary.size(), 1);
        const XS_ContactEabData entry = temporary.first().at(0).value<XS_ContactEabData>();
        QCOMPARE(entry.contactData.name, QStringLiteral("Guest"));
        QCOMPARE(entry.contactData.mobileNumber, QStringLiteral("12#*"));
        QVERIFY(number->text().isEmpty() && name->text().isEmpty());

        // Without a number the selection is added instead; the name field is cleared all the same.
        name->setText(QStringLiteral("Nobody"));
        // The number field is still empty from the first add, which is what sends this call the
        // other way.
        bar.slotAddButtonClicked();
        // The spy has run since before the first call, so a count of one also shows that adding
        // the guest did not ask for the selection.
        QCOMPARE(added.size(), 1);
        QCOMPARE(temporary.size(), 1);
        QVERIFY(name->text().isEmpty());
    }

    void gapBetweenAddAndRemove_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("gap");
        QTest::newRow("groups") << 6 << 8;
        QTest::newRow("template") << 2 << 4;
        QTest::newRow("recent") << 0x100002 << 4;
    }

    void gapBetweenAddAndRemove()
    {
        QFETCH(int, mode);
        QFETCH(int, gap);
        KQ_EtpContact_WAddTmpBar bar(mode);
        QVERIFY(bar.isButtonForm());
        bar.resize(600, 36);
        bar.show();
        // The layout places the buttons when the bar is shown; their geometry means nothing before
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QPushButton* add = button(&bar, "addButton");
        QPushButton* remove = button(&bar, "deleteButton");
        // QRect::right() is left + width - 1, hence the extra 1. With the first button at 0 and 60
        // wide, right() is 59; the second at 68 gives 68 - 59 - 1 = 8.
        QCOMPARE(remove->geometry().left() - add->geometry().right() - 1, gap);
        QSignalSpy added(&bar, &KQ_EtpContact_WAddTmpBar::sigAddContact);
        QSignalSpy removed(&bar, &KQ_EtpContact_WAddTmpBar::sigDelContact);
        add->click();
        remove->click();
        QCOMPARE(added.size(), 1);
        QCOMPARE(removed.size(), 1);
    }
};

// The class with Q_OBJECT is declared in this source file, so moc's output is included after it.
KQ_TEST_MAIN(TestEtpContactBars)
#include "tst_etpcontact_bars.moc"
