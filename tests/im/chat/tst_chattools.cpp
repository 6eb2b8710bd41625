// The chat window's input tools on their own: the emoticon picker and its list, the font panel
// and the fast replies (list, rows and menu) with the user's stored replies.

#include "kq_chatworld.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_lineedit.h"
#include "kq_im_customaction.h"
#include "kq_im_fastreplymenu.h"
#include "kq_im_fontcombobox.h"
#include "kq_im_modalseam.h"
#include "kq_im_wcustomaction.h"
#include "kq_im_wfaceexpress.h"
#include "kq_im_wfastreplylist.h"
#include "kq_im_wfontwidget.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace KqChatWorld;

namespace {

const QStringList kGifs{"expression-01-smile.gif", "expression-02-laugh.gif", "expression-04-wink.gif"};

QSharedPointer<KQ_Model_UISetting> setting()
{
    return KQ_Model_UISetting::getInstance();
}

// The rows of the list's own replies, top to bottom.
QStringList ownRows(KQ_IM_WFastReplyList* list)
{
    QStringList out;
    QLayout* column = list->layout();
    for (int i = 0; i < column->count(); ++i) {
        QLayout* inner = column->itemAt(i)->layout();
        for (int j = 0; inner && j < inner->count(); ++j)
            if (auto* row = qobject_cast<KQ_IM_WCustomAction*>(inner->itemAt(j)->widget()))
                out << row->text();
    }
    return out;
}

} // namespace

class TestChatTools : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_lists = 0;

    // A picker list file with these lines, written as they stand.
    QString listFile(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("facebox%1.txt").arg(++m_lists));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(!start(world()).isEmpty());
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        KQ_IM_ModalSeam::setDialogRunner({});
        setting()->setCustomReplyList({});
    }

    // ---- Emoticon picker ----

    // 49 usable lines: two pages, one face on the second, whose other cells do nothing; a missing
    // picture leaves no gap and a line ending in a bare line feed loses its last character.
    void pickerPages()
    {
        QByteArray content;
        for (int i = 0; i < 49; ++i) {
            content += "[f" + QByteArray::number(i) + "] " + kGifs.at(i % 3).toLatin1() + "\r\n";
            if (i == 4)
                content += "[gone] missing.gif\r\n[lf] expression-01-smile.gif\n[empty]  expression-01-smile.gif\r\n";
        }
        KQ_IM_WFaceExpress picker(listFile(content), nullptr);
        QCOMPARE(picker.faceCount(), 49);
        QCOMPARE(picker.pageCount(), 2);
        QCOMPARE(picker.faceCode(5), QStringLiteral("[f5]"));
        QCOMPARE(picker.currentPageLabel()->text(), QStringLiteral("1"));
        QCOMPARE(picker.pageCountLabel()->text(), QStringLiteral("2"));
        QVERIFY(picker.pageTable(0)->cellWidget(0, 5));
        QVERIFY(picker.pageTable(1)->cellWidget(0, 0));
        QVERIFY(!picker.pageTable(1)->cellWidget(0, 1));
        // Every animation runs, the hidden page's too.
        QCOMPARE(picker.faceMovie(48)->state(), QMovie::Running);

        QSignalSpy picked(&picker, &KQ_IM_WFaceExpress::sigInputExpress);
        picker.prePage();
        QCOMPARE(picker.currentPage(), 0);
        picker.nextPage();
        picker.nextPage();
        QCOMPARE(picker.currentPage(), 1);
        QCOMPARE(picker.currentPageLabel()->text(), QStringLiteral("2"));
        // Presses in the table of another page, and in empty cells, do nothing.
        emit picker.pageTable(0)->cellPressed(0, 0);
        emit picker.pageTable(1)->cellPressed(0, 1);
        emit picker.pageTable(1)->cellPressed(3, 11);
        QCOMPARE(picked.size(), 0);
        emit picker.pageTable(1)->cellPressed(0, 0);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("[f48]"));
        QCOMPARE(picked.at(0).at(1).toString(), QStringLiteral(":/faceexpress/") + kGifs.at(0));
    }

    void pickerWithoutFaces()
    {
        KQ_IM_WFaceExpress empty(listFile("[x] missing.gif\r\n"), nullptr);
        QCOMPARE(empty.pageCount(), 0);
        QCOMPARE(empty.currentPageLabel()->text(), QStringLiteral("0"));
        QCOMPARE(empty.pageCountLabel()->text(), QStringLiteral("0"));
        empty.nextPage();
        QCOMPARE(empty.currentPage(), 0);
        KQ_IM_WFaceExpress unreadable(m_dir.filePath(QStringLiteral("none.txt")), nullptr);
        QCOMPARE(unreadable.pageCount(), 0);
    }

    // A pick is reported before the picker hides; an outside click only hides it.
    void pickThenHide()
    {
        KQ_IM_WFaceExpress picker(listFile("[a] expression-01-smile.gif\r\n"), nullptr);
        QStringList order;
        connect(&picker, &KQ_IM_WFaceExpress::sigInputExpress, this, [&] { order << "pick"; });
        connect(&picker, &KQ_IM_WFaceExpress::sigHide, this, [&] { order << "hide"; });
        picker.show();
        emit picker.pageTable(0)->cellPressed(0, 0);
        QCOMPARE(order, QStringList({"pick", "hide"}));
        QVERIFY(!picker.isVisible());
        picker.show();
        picker.hide();
        QCOMPARE(order, QStringList({"pick", "hide", "hide"}));
    }

    // The shipped list: CR LF lines, at least 49 animated faces, each one's picture known to the
    // dictionary that turns it into its code when sending.
    void shippedList()
    {
        KQ_IM_WFaceExpress picker;
        QVERIFY(picker.faceCount() >= 49);
        QCOMPARE(picker.pageCount(), (picker.faceCount() + 47) / 48);
        const KQ_Common_FaceExpressDictionary dictionary;
        for (int i = 0; i < picker.faceCount(); ++i) {
            QVERIFY2(picker.facePath(i).endsWith(QLatin1String(".gif")), qPrintable(picker.facePath(i)));
            QVERIFY2(picker.faceMovie(i)->isValid() && picker.faceMovie(i)->frameCount() > 1, qPrintable(picker.facePath(i)));
            QCOMPARE(dictionary.codeForImage(picker.facePath(i)), picker.faceCode(i));
        }
    }

    // ---- Font panel ----

    // A stored size outside the list shows "12" and is kept; bold twice is back to normal with two
    // signals; a family choice takes the size list's text with it.
    void fontPanel()
    {
        QFont stored(QStringLiteral("No Such Family"));
        stored.setPointSize(24);
        setting()->setImInputFont(stored);
        KQ_IM_WFontWidget panel;
        QCOMPARE(panel.sizeList()->currentText(), QStringLiteral("12"));
        QCOMPARE(panel.sizeList()->count(), 13);
        QCOMPARE(panel.currentFont().pointSize(), 24);
        QCOMPARE(panel.familyList()->currentIndex(), 0);

        QSignalSpy fonts(&panel, &KQ_IM_WFontWidget::sigSetImTextFont);
        panel.boldButton()->click();
        QCOMPARE(panel.currentFont().weight(), QFont::Bold);
        panel.boldButton()->click();
        QCOMPARE(panel.currentFont().weight(), QFont::Normal);
        QCOMPARE(fonts.size(), 2);
        panel.italicButton()->click();
        panel.underlineButton()->click();
        QVERIFY(panel.currentFont().italic());
        QVERIFY(panel.currentFont().underline());
        QCOMPARE(setting()->getImInputFont().underline(), true);

        panel.sizeList()->setCurrentIndex(5);
        const QString family = panel.familyList()->itemText(panel.familyList()->count() - 1);
        panel.familyList()->setCurrentIndex(panel.familyList()->count() - 1);
        emit panel.familyList()->textActivated(family);
        QCOMPARE(panel.currentFont().family(), family);
        QCOMPARE(panel.currentFont().pointSize(), 14);
        QCOMPARE(setting()->getImInputFont().pointSize(), 14);

        // The controls show the choice when the panel opens.
        panel.boldButton()->setChecked(true);
        panel.slotFontWidgetIsOpen();
        QVERIFY(!panel.boldButton()->isChecked());
        QVERIFY(panel.italicButton()->isChecked());
    }

    // Cancelling the colour dialog changes nothing; a chosen colour is stored and sent.
    void fontColour()
    {
        KQ_IM_WFontWidget panel;
        QSignalSpy colours(&panel, &KQ_IM_WFontWidget::sigSetImTextColor);
        const QColor before = setting()->getImTextColor();
        KQ_IM_ModalSeam::setDialogRunner([](QDialog*) { return 0; });
        panel.colorButton()->click();
        QCOMPARE(colours.size(), 0);
        QCOMPARE(setting()->getImTextColor(), before);
        KQ_IM_ModalSeam::setDialogRunner([](QDialog* dialog) {
            auto* colour = qobject_cast<QColorDialog*>(dialog);
            colour->setCurrentColor(QColor(200, 10, 10));
            colour->accept();
            return 1;
        });
        panel.colorButton()->click();
        QCOMPARE(colours.size(), 1);
        QCOMPARE(colours.at(0).at(0).value<QColor>(), QColor(200, 10, 10));
        QCOMPARE(setting()->getImTextColor(), QColor(200, 10, 10));
        QCOMPARE(panel.currentColor(), QColor(200, 10, 10));
    }

    // ---- Fast replies ----

    // The list is 120 px with no own replies, 150 after one addition, 120 after deleting it; the
    // replies are stored in text order after any change, without duplicates.
    void replyList()
    {
        setting()->setCustomReplyList({"b", "a"});
        KQ_IM_WFastReplyList list;
        QCOMPARE(list.presetRows().size(), 3);
        QCOMPARE(ownRows(&list), QStringList({"b", "a"}));
        QSignalSpy changed(&list, &KQ_IM_WFastReplyList::sigItemsChanged);
        list.slotAddAction(QStringLiteral("c"));
        QCOMPARE(setting()->getCustomReplyList(), QStringList({"a", "b", "c"}));
        QCOMPARE(list.height(), 30 * 3 + 120);
        list.slotAddAction(QStringLiteral("a"));
        QCOMPARE(list.customItems().size(), 3);
        // A preset's text is an own reply like any other.
        list.slotAddAction(QStringLiteral("嗯，好的"));
        QCOMPARE(list.customItems().size(), 4);
        for (const char* text : {"a", "b", "c", "嗯，好的"})
            list.slotDeleteAction(QString::fromUtf8(text));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(list.height(), 120);
        QVERIFY(setting()->getCustomReplyList().isEmpty());
        QCOMPARE(changed.size(), 7);
        list.slotAddAction(QStringLiteral("x"));
        QCOMPARE(list.height(), 150);
    }

    // The add field keeps 100 characters; Return reports the text once and leaves the field empty
    // and read-only; an empty field adds nothing.
    void addField()
    {
        KQ_IM_WFastReplyList list;
        KQ_COMMON_LineEdit* field = list.addRow()->editor();
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->placeholderText(), QStringLiteral("添加自定义回复"));
        QTest::mouseClick(list.addRow()->iconButton(), Qt::LeftButton);
        QVERIFY(!field->isReadOnly());
        QSignalSpy added(list.addRow(), &KQ_IM_WCustomAction::sigAddAction);
        field->setText(QString(101, QLatin1Char('x')));
        QCOMPARE(field->text().size(), 100);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(added.size(), 1);
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->isReadOnly());
        QCOMPARE(list.customItems().keys(), QStringList({QString(100, QLatin1Char('x'))}));
        field->setReadOnly(false);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(added.size(), 1);
    }

    // A press on a reply sends it and closes the list; losing activation closes it without a reply.
    void pressAndDeactivate()
    {
        setting()->setCustomReplyList({"see you"});
        KQ_IM_WFastReplyList list;
        list.show();
        QSignalSpy pressed(&list, &KQ_IM_WFastReplyList::sigPressedText);
        QTest::mouseClick(list.customItems().value("see you")->textLabel(), Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toString(), QStringLiteral("see you"));
        QVERIFY(!list.isVisible());
        list.show();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&list, &deactivate);
        QVERIFY(!list.isVisible());
        QCOMPARE(pressed.size(), 1);
    }

    // A row: its sheet, the delete button only over own replies, a long text elided with the
    // whole text as tool tip.
    void rows()
    {
        const QString longText(80, QLatin1Char('w'));
        KQ_IM_WCustomAction own(longText, KQ_IM_WCustomAction::Own, nullptr);
        QVERIFY(own.styleSheet().contains(QLatin1String("KQ_IM_WCustomAction")));
        own.resize(200, 30);
        own.show();
        QVERIFY(own.textLabel()->text() != longText);
        QCOMPARE(KqTest::shownToolTip(own.textLabel()), longText);
        QVERIFY(own.deleteButton()->isHidden());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&own, &enter);
        QVERIFY(!own.deleteButton()->isHidden());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&own, &leave);
        QVERIFY(own.deleteButton()->isHidden());
        KQ_IM_WCustomAction preset(QStringLiteral("ok"), KQ_IM_WCustomAction::Preset, nullptr);
        QCoreApplication::sendEvent(&preset, &enter);
        QVERIFY(preset.deleteButton()->isHidden());
        QVERIFY(!preset.iconButton()->isEnabled());
    }

    // The menu keeps the order of adding and may hold one text twice; a deletion takes the first.
    void replyMenu()
    {
        setting()->setCustomReplyList({"z"});
        KQ_IM_FastreplyMenu menu;
        QCOMPARE(menu.actions().size(), 5);
        QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("嗯，好的"));
        menu.slotAddAction(QStringLiteral("a"));
        menu.slotAddAction(QStringLiteral("a"));
        QCOMPARE(setting()->getCustomReplyList(), QStringList({"z", "a", "a"}));
        QCOMPARE(menu.actions().last(), static_cast<QAction*>(menu.addEntry()));
        QCOMPARE(menu.actions().at(menu.actions().size() - 2)->text(), QStringLiteral("a"));
        auto* entry = qobject_cast<KQ_IM_CustomAction*>(menu.actions().at(4));
        QVERIFY(entry);
        emit entry->rowWidget()->sigDeleteAction(QStringLiteral("a"));
        QCOMPARE(setting()->getCustomReplyList(), QStringList({"z", "a"}));
        QCOMPARE(menu.actions().size(), 6);
    }
};

KQ_TEST_MAIN(TestChatTools)
#include "tst_chattools.moc"
