// Pasting into the chat input on a real X server, whose clipboard can hold nothing at all (a fresh
// desktop on which nothing was copied yet).

#include "kq_testenv.h"
#include "kqw_im_winputediter.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

class TestInputEditerPaste : public QObject
{
    Q_OBJECT

private slots:
    // Ctrl+V after a click (the standard paste), Ctrl+V (the editor's own) and the menu's paste
    // leave the text as it was.
    void pasteWithAnEmptyClipboard()
    {
        QApplication::clipboard()->clear();
        KQW_IM_WINPUTEDITER editor;
        editor.resize(300, 100);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.insertPlainText(QStringLiteral("kept"));
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        editor.slotPaste();
        QCOMPARE(editor.toPlainText(), QStringLiteral("kept"));
    }
};

KQ_TEST_MAIN(TestInputEditerPaste)

#include "tst_inputediterpaste_xcb.moc"
