// The windows of the contacts, the chat groups and the directory show their whole texts in the
// four languages at the sizes they have: no label, button, check box or empty field's
// placeholder is cut off or lies where the window does not show it. Each window is opened as
// the client opens it, on the demo world, in each language in turn; with KQ_SCREENSHOT_DIR set,
// each page is saved there.

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_clientlanguage.h"
#include "kq_contact.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactcard.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wcustomcontactcard.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wselectgroup.h"
#include "kq_etpcontact.h"
#include "kq_group.h"
#include "kq_group_wgroupcard.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wprompt.h"
#include "kq_group_wtopbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "kq_windowchecker.h"
#include "xs_contact.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <memory>

namespace {

// Looked up afresh at each call, so the result is null as long as the main frame has no such view;
// initTestCase waits for it, and the openers below use it unchecked.
KQ_Contact_WContactView* contactTree()
{
    return KQ_MainFrame::mainFrame()->findChild<KQ_Contact_WContactView*>(QStringLiteral("KQ_Contact_WContactView"));
}

// Walks the top-level rows of the tree's model and returns the row widget of the first group with
// that name, or null when there is none. The tree itself must exist, since it is dereferenced at
// once; a model of another type just leaves the loop unentered.
KQ_Contact_GroupItemWidget* contactGroupRow(const QString& name)
{
    auto* model = qobject_cast<KQ_Model_ContactModel*>(contactTree()->model());
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The cast gives null for a row whose data is not a group, and such rows are skipped.
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(model->itemData(index));
        if (item && item->name() == name)
            return contactTree()->groupWidget(index);
    }
    return nullptr;
}

// Clicks the first shown push button of that object name in the window; false when none.
bool press(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    // A checked button counts as nothing to press: for a checkable tab, its page is the one
    // already open.
    if (!button || !button->isVisible() || button->isChecked())
        return false;
    button->click();
    return true;
}

// The list is built anew at each call, and a test row refers to its window by index, so the
// entries must come in the same order every time. Each entry holds a name, the opener, and the
// step that leads to a further page, empty where there is none.
QList<KqWindowChecker::Window> windows()
{
    // The inner lambda keeps only the pointer and runs after this function has returned, so the
    // account has to be a string literal and not a temporary buffer.
    const auto showDetail = [](const char* account) {
        return [account] { KQ_Contact::getInstance()->slotShowContactDetail(QString::fromLatin1(account)); };
    };
    // The detail window's edit page after its display page.
    const auto editPage = [](QWidget* w) { return press(w, "m_editMyInfoBtn"); };
    const auto memberPage = [](QWidget* w) { return press(w, "m_memberTabBtn"); };
    const auto showDialog = [](QDialog* dialog) {
        // These dialogs are shown without exec(), so the opener returns while they are open;
        // without this attribute closing one would only hide it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    };
    return {
        {"contact details", showDetail("+375291000002"), editPage},
        {"custom contact details", showDetail("+375296660001"), editPage},
        {"own details", showDetail("+375291000001"), {}},
        {"new contact", [] { contactTree()->slotCreateContact(XS_ContactData()); }, {}},
        {"new group", [] { contactTree()->slotCreateContactGroup(); }, {}},
        {"rename group", [] { contactGroupRow(QStringLiteral("朋友"))->slotActionTriggered(56); }, {}},
        {"import", [] { contactTree()->slotLoadinContact(); }, {}},
        {"outlook import", [] { contactTree()->slotLoadInOutlookContact(); }, {}},
        {"export", [] { contactTree()->slotLoadOutContact(); }, {}},
        {"import result",
         [] {
             // Three results to match the 3 given to the constructor, one for each case: true
             // without a text, false with a text and false without one.
             auto* result = new KQ_Contact_WLoadinDetail(3);
             result->setAttribute(Qt::WA_DeleteOnClose);
             result->slotUpdateInfo(QStringLiteral("周芷若"), true, QString());
             result->slotUpdateInfo(QStringLiteral("陈静"), false, QStringLiteral("haveExit"));
             result->slotUpdateInfo(QStringLiteral("无名"), false, QString());
             result->show();
         },
         {}},
        {"choose a group",
         [] {
             // exec() returns only once the dialog is closed, so it can live on the stack, but the
             // opener blocks until then and the window has to be checked and closed from inside
             // that event loop.
             KQ_Contact_WSelectgroup choice(20, XS_ContactFactory::getService()->getGroupNames());
             choice.setContactName(QStringLiteral("周芷若"));
             choice.exec();
         },
         {}},
        {"friend request", [] { contactTree()->slotContactRecvAddReq(QStringLiteral("+375291000010")); }, {}},
        {"contact network notice", [] { contactTree()->slotAddContactNetAnomaly(QStringLiteral("+375291000010"), ZELQ_INVALID_ID); }, {}},
        {"contact card",
         [] {
             // Made on the heap because the opener returns while the card is still on screen;
             // closing it frees it.
             auto* card = new KQ_Contact_WContactCard;
             card->setAttribute(Qt::WA_DeleteOnClose);
             card->slotShowContactCard(QStringLiteral("+375291000002"), 100, 100, 0);
         },
         {}},
        {"custom contact card",
         [] {
             auto* card = new KQ_Contact_WCustomContactCard;
             card->setAttribute(Qt::WA_DeleteOnClose);
             // This card is opened by contact id, not by number, so the id is looked up first from
             // the number used for "custom contact details".
             card->slotShowCustomContactCard(XS_ContactFactory::getService()->findContactIdByNumber(QStringLiteral("+375296660001")), 100, 100);
         },
         {}},
        {"group card",
         [] {
             auto* card = new KQ_Group_WGroupCard;
             card->setAttribute(Qt::WA_DeleteOnClose);
             card->slotShowGroupCard(KQ_Group::getInstance()->getGroupInfo(QStringLiteral("G1001")), 100, 100, QSize(300, 60));
         },
         {}},
        {"group question",
         [] {
             KQ_Group_WPrompt prompt;
             // The context must be spelled exactly as in the translation files, or the Chinese
             // source text would show in every language. It is translated when the opener runs,
             // hence in the row's language, and the name is put in afterwards so that the lookup
             // key stays constant.
             prompt.setText(QCoreApplication::translate("KQ_Group_DetaiMemberListItem", "确定将管理员权限移交给%1？").arg(QStringLiteral("李娜")));
             prompt.exec();
         },
         {}},
        {"group details, owner", [] { KQ_Group::getInstance()->slotShowGroupDetail(QStringLiteral("G1001")); }, memberPage},
        {"group details, member", [] { KQ_Group::getInstance()->slotShowGroupDetail(QStringLiteral("G1002")); }, memberPage},
        {"new chat group", [] { KQ_MainFrame::mainFrame()->findChild<KQ_Group_WTopBar*>()->slotBtnAddNewGroup(); }, {}},
        {"find a chat group", [] { KQ_MainFrame::mainFrame()->findChild<KQ_Group_WTopBar*>()->slotBtnSearchGroup(); }, {}},
        {"group invitation", [] { KQ_Group::getInstance()->slotInvitationComing(QStringLiteral("G1003")); }, {}},
        {"group notice", [] { KQ_Group::getInstance()->slotAcceptInvitationRst(QStringLiteral("G1003"), 0); }, {}},
        {"directory", [showDialog] { showDialog(KQ_EtpContact::getInstance()->slotEtpContactList()); }, {}},
        {"picker", [showDialog] { showDialog(KQ_EtpContact::getInstance()->slotSelectEtpContact()); }, {}},
        {"transfer", [showDialog] { showDialog(KQ_EtpContact::getInstance()->slotTransferEtpContact(1)); }, {}},
    };
}

} // namespace

// One signed-in client serves all the rows; each row sets its language, opens one window through
// its entry in windows() and fails if the checker has gathered any clipped text.
class TestAppWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn(KqAppClient::Peers::AsTheWorldHasThem);
        QVERIFY(m_client);
        KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bContactButton"))->click();
        // The tree is tested first because contactGroupRow() dereferences it. Waiting for this
        // group matters to "rename group", which calls a slot on its row without a null check.
        QTRY_VERIFY_WITH_TIMEOUT(contactTree() && contactGroupRow(QStringLiteral("朋友")), 10000);
        KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bGroupButton"))->click();
    }

    void cleanupTestCase()
    {
        // The sheet belongs to the application, not to the client, so resetting m_client alone
        // would leave it as it was after the last row.
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
        m_client.reset();
    }

    void nothingCutOff_data() { KqWindowChecker::addRows(windows()); }

    void nothingCutOff()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        // A named local, so that it lasts until the window has been opened and checked; it has to
        // come before the window is made.
        const KqClientLanguage inLanguage(language);
        QVERIFY(inLanguage.loaded());
        KqWindowChecker checker(&KqTextFit::clipped);
        // With the language in the prefix, the pictures of one window in different languages do
        // not overwrite each other.
        checker.shotPrefix = QStringLiteral("texts-") + language;
        // The temporary list lives to the end of this statement, so the entry stays valid for the
        // whole check.
        QVERIFY(checker.checkOpened(windows().at(window)));
        // The findings are joined into one message, so a single failure names every clipped text
        // of the window.
        QVERIFY2(checker.clipped.isEmpty(), qPrintable(checker.clipped.join(QStringLiteral("\n  "))));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppWindowTexts)
#include "tst_kq_app_windowtexts.moc"
