// The contact tree's changes of the personal list through the contact service: additions, edits,
// moves, deletions, friend requests and the network-failure notices. After the service agreed,
// the model changes its rows, the group rows their counts, and other modules hear of it.
#include "kq_contact_wcontactview.h"

#include "kq_common_notifywidgetmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_widgetmgr.h"
#include "kq_contact.h"
#include "kq_contact_waddfriendbox.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wpromptbox.h"
#include "kq_model_uisetting.h"
#include "xs_base.h"

namespace {

// A message box; OK only unless asked otherwise. 1 when it was accepted.
int showMessage(const QString& text, bool okOnly = true, const QString& certainText = QString())
{
    // The box lives on the heap only for the length of this call: exec() blocks in its own event
    // loop, the answer is read, and then the box is deleted. Other slots of the tree can run while
    // it is open, so callers should not count on rows or the selection staying as they were.
    auto* tip = new KQ_Common_TipsDialog(settingBorderWidth(), text);
    if (okOnly)
        tip->hideCancelButton();
    if (!certainText.isEmpty())
        tip->setCertainText(certainText);
    const int answer = tip->exec();
    delete tip;
    return answer;
}

// Tells other modules (recent rows, search) that the person's contact state changed; queued.
void announceContactChange(const XS_ContactData& data)
{
    // The signal is invoked by its name, so renaming it or changing its argument breaks this at
    // run time and not at build time. Queued delivery keeps a copy of the number and runs after
    // the caller has finished its own changes. Without a controller the notice is dropped.
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        QMetaObject::invokeMethod(controller.data(), "sigUpdateContact", Qt::QueuedConnection,
                                  Q_ARG(QString, data.mobileNumber));
}

// Lets the base service learn the numbers in their converted form; the results are not used.
void normalizeNumbers(XS_ContactData copy)
{
    const XS_BasePresBundleSP bundle = XS_BaseContainer::getPresBundle();
    if (!bundle)
        return;
    // Every one of the five fields is passed on, the empty ones too; the record itself stays as it
    // was.
    for (const QString& number : {copy.serviceNumber, copy.mobileNumber, copy.companyNumber, copy.homeNumber,
                                  copy.otherNumber})
        bundle->normalizeNumber(number);
}

} // namespace

// Adds one contact to a group that must exist already. The checks run from the number over the
// name to the group, and the service is asked to add only when all of them pass; those three
// refusals emit sigUpdateInfo with false, while a call with isCreate false or without the service
// ends silently.
bool KQ_Contact_WContactView::slotCreateContact(bool isCreate, XS_ContactData contactData, QString groupName)
{
    if (!isCreate)
        return false;
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return false;
    // Only a contact with a service number is compared with the whole list; a custom contact,
    // whose number is empty, skips this test. The third argument of the signal lets a receiver
    // tell this refusal from the others, which leave it empty.
    if (!contactData.number.isEmpty() && service->findContactId(contactData.number) != ZELQ_INVALID_ID) {
        emit sigUpdateInfo(contactData.name, false, QStringLiteral("haveExit"));
        return false;
    }
    if (contactData.name.isEmpty()) {
        emit sigUpdateInfo(contactData.name, false, QString());
        return false;
    }
    const XS_ContactGroupSP group = service->getGroup(groupName);
    if (!group) {
        emit sigUpdateInfo(contactData.name, false, QString());
        return false;
    }
    const ZELQ_ULONG id = group->addContact(contactData);
    // This has to be asked before sigCreateContact goes out: at this point a row with the returned
    // id can only be one that stood in the list earlier, so the service answered with an existing
    // contact. After the signal the new row would look the same.
    const bool shown = id != ZELQ_INVALID_ID && isContactShown(id);
    if (id == ZELQ_INVALID_ID || shown) {
        showMessage(shown ? tr("操作失败，已存在相同号码") : tr("添加联系人%1失败").arg(contactData.name));
        emit sigUpdateInfo(contactData.name, false, QString());
        return false;
    }
    const XS_ContactSP contact = group->getContact(id);
    if (!contact)
        return false;
    // A single contact raises the total by hand; addImportedContacts does not, because there the
    // model counts the group again.
    adjustGroupTotal(groupName, 1);
    emit sigCreateContact(groupName, id, contact);
    emit sigUpdateInfo(contactData.name, true, QString());
    announceContactChange(contactData);
    normalizeNumbers(contactData);
    return true;
}

void KQ_Contact_WContactView::addImportedContacts(const QList<XS_ContactImportEntry>& entries)
{
    // The hash has no order of its own, so this list keeps the groups in the order they first
    // appear. Added entries A:5, B:7, A:9 give the groups A, B with the ids 5, 9 and 7, and so two
    // signals in place of three.
    QStringList groups;
    QHash<QString, QList<ZELQ_ULONG>> ids;
    for (const XS_ContactImportEntry& entry : entries) {
        if (entry.result != XS_ContactImportEntry::Added)
            continue;
        auto it = ids.find(entry.groupName);
        if (it == ids.end()) {
            groups.append(entry.groupName);
            // The iterator is pointed at the new empty list, so the append below serves both a
            // known and a new group.
            it = ids.insert(entry.groupName, {});
        }
        it->append(entry.id);
    }
    // The model counts the group's rows again after taking them in: its row shows the new total.
    for (const QString& group : std::as_const(groups))
        emit sigCreateContacts(group, ids.value(group));
    // A second pass, so that the rows of all groups are asked for before the first contact is
    // announced. Entries that were not added are left out here as well.
    for (const XS_ContactImportEntry& entry : entries) {
        if (entry.result != XS_ContactImportEntry::Added)
            continue;
        announceContactChange(entry.data);
        normalizeNumbers(entry.data);
    }
}

void KQ_Contact_WContactView::slotTellCutShortImports()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    for (const XS_ContactImportState& import : service->takeUnfinishedImports()) {
        // Each arg() fills the lowest marker still open, so their order must follow the numbers in
        // the text. With 100 entries, 40 done and 35 added, the text gives 100, 40, 35 and 60
        // left; qMax keeps the rest from going below 0. The boxes block, so several imports are
        // told one after another.
        showMessage(tr("上次导入联系人“%1”时程序已退出，导入未完成：共%2条，已处理%3条（其中成功%4条），其余%5条未导入。"
                       "请再次导入该文件，已导入的联系人会显示为已存在。")
                        .arg(import.source)
                        .arg(import.total)
                        .arg(import.done)
                        .arg(import.added)
                        .arg(qMax(0, import.total - import.done)));
    }
}

// Adds a contact and makes its group first when the list lacks it. With loadincontact true an
// empty group name is not asked for in a dialog.
bool KQ_Contact_WContactView::slotAddContact(XS_ContactData contactData, QString groupName, bool loadincontact)
{
    groupName.remove(QLatin1Char('\n'));
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return false;
    // The names are read before the dialog can make a group, so a name made there also reaches
    // addGroup below; a group row is announced here only when that call returns 1.
    const QStringList names = service->getGroupNames();
    if (groupName.isEmpty() && !loadincontact)
        groupName = slotCreateContactGroup();
    if (!names.contains(groupName) && service->addGroup(groupName) == 1) {
        if (const XS_ContactGroupSP group = service->getGroup(groupName))
            emit sigCreateGroup(groupName, group);
    }
    return slotCreateContact(true, contactData, groupName);
}

void KQ_Contact_WContactView::slotAddContact(QList<XS_ContactData> datalist, QString groupName)
{
    // The name is asked for once for the whole list. Unlike the single-contact form, this one does
    // not make a named group that is missing: slotCreateContact then refuses each contact. One
    // refusal does not stop those after it.
    if (groupName.isEmpty())
        groupName = slotCreateContactGroup();
    for (const XS_ContactData& data : std::as_const(datalist))
        slotCreateContact(true, data, groupName);
}

void KQ_Contact_WContactView::slotCreateContact(XS_ContactData contactData)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    const QStringList names = service->getGroupNames();
    if (names.isEmpty()) {
        // The call ends here whether or not a group gets made; the contact data is not carried
        // over into the new group.
        if (showMessage(tr("请先创建一个联系人分组，再添加自定义联系人"), true, tr("创建分组")) == 1)
            slotCreateContactGroup();
        return;
    }
    auto* dialog = new KQ_Contact_WContactDetail_RCS(names, contactData);
    connect(dialog, &KQ_Contact_WContactDetail_RCS::sigCreateContact, this, &KQ_Contact_WContactView::addFromNewContactDialog);
    // show() returns at once, so the dialog has to delete itself on closing. Its answer arrives
    // later through the connection above.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

bool KQ_Contact_WContactView::addFromNewContactDialog(bool isCreate, XS_ContactData contactData, QString groupName)
{
    if (!isCreate)
        return false;
    const bool added = slotAddContact(contactData, groupName, true);
    // The other refusals have told the user already; a group that could not be made has not.
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // A missing group is what marks the case no one has reported: slotCreateContact answers it
    // with a signal alone and opens no box.
    if (!added && (!service || !service->getGroup(groupName)))
        showMessage(tr("添加联系人%1失败").arg(contactData.name));
    return added;
}

void KQ_Contact_WContactView::slotAddStrContact(QString mobileNumber)
{
    XS_ContactData data;
    data.mobileNumber = mobileNumber;
    slotCreateContact(data);
}

void KQ_Contact_WContactView::slotUpdateContact(XS_ContactData contactDate, QString groupName)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    const XS_ContactSP contact = service->getContact(contactDate.id);
    if (!contact)
        return;
    // The answers 1 and 2 are the refusals, and both leave before anything is announced; every
    // other value counts as done.
    const int result = contact->modify(contactDate);
    if (result == 1) {
        showMessage(tr("修改联系人失败！"));
        return;
    }
    if (result == 2) {
        showMessage(tr("操作失败，已存在相同号码"));
        return;
    }
    const QString current = contact->getGroupName();
    if (current != groupName)
        slotMoveContact(contactDate.id, groupName, current);
    announceContactChange(contactDate);
    normalizeNumbers(contactDate);
}

// Moves a contact in the service first and follows with the counts and the row. Any failure before
// that leaves the list untouched and is not reported.
void KQ_Contact_WContactView::slotMoveContact(ZELQ_ULONG contactid, QString oldGroupName, QString newGroupName)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    const XS_ContactGroupSP oldGroup = service->getGroup(oldGroupName);
    if (!oldGroup)
        return;
    // Looking the contact up through its old group also checks the pair: an id that is not in that
    // group ends the move.
    const XS_ContactSP contact = oldGroup->getContact(contactid);
    if (!contact)
        return;
    // Success is 0 here, whereas addGroup and removeContact answer 1.
    if (service->moveContact(contactid, oldGroupName, newGroupName) != 0)
        return;
    adjustGroupTotal(oldGroupName, -1);
    adjustGroupTotal(newGroupName, 1);
    emit sigMoveContact(contactid, contact, oldGroupName, newGroupName);

    // A custom contact's open detail window (registered by id) shows its group.
    const XS_ContactServiceSP after = XS_ContactFactory::getService();
    if (!after || !after->getGroup(newGroupName))
        return;
    const XS_ContactSP moved = after->getContact(contactid);
    // A contact with a service number has its window registered under that number, not under its
    // id, as the key in removeContact shows.
    if (!moved || !moved->getData().number.isEmpty())
        return;
    const QSharedPointer<QObject> window =
        KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contact_") + QString::number(contactid));
    if (auto* detail = qobject_cast<KQ_Contact_WContactDetail_RCS*>(window.data()))
        detail->setGroupName(newGroupName);
}

bool KQ_Contact_WContactView::removeContact(const QString& groupname, ZELQ_ULONG contactid, bool reportFailure)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return false;
    const XS_ContactGroupSP group = service->getGroup(groupname);
    if (!group)
        return false;
    // The record is copied before the removal because the announcement and the window's key need
    // it afterwards. When the contact is not found the copy stays empty, and the key falls back to
    // the id.
    XS_ContactData data;
    if (const XS_ContactSP contact = service->getContact(contactid))
        data = contact->getData();
    if (group->removeContact(contactid) != 1) {
        if (reportFailure)
            showMessage(tr("删除联系人失败"));
        return false;
    }
    announceContactChange(data);
    // A contact numbered 1001 gives "contact_1001"; a custom contact with id 42 and no number
    // gives "contact_42".
    const QString key = QStringLiteral("contact_") + (data.number.isEmpty() ? QString::number(contactid) : data.number);
    if (const QSharedPointer<QObject> window = KQ_Common_WidgetMgr::getInstance()->getWidget(key)) {
        if (auto* detail = qobject_cast<QWidget*>(window.data()))
            detail->close();
    }
    // The count and the row change only after the service has confirmed the removal, so a refusal
    // leaves both as they were.
    adjustGroupTotal(groupname, -1);
    emit sigDeleteContact(groupname, contactid);
    return true;
}

bool KQ_Contact_WContactView::slotDeleteContact(QString groupname, ZELQ_ULONG contactid, QString contactname)
{
    // Passing false keeps the cancel button; any answer other than 1 deletes nothing.
    if (showMessage(tr("确定删除联系人: %1").arg(contactname), false) != 1)
        return false;
    return removeContact(groupname, contactid, true);
}

bool KQ_Contact_WContactView::slotDeleteContacts(QStringList groupNameList, QList<ZELQ_ULONG> contactIdList)
{
    // Every pair is tried; the answer is true only when each was deleted.
    bool all = !contactIdList.isEmpty() && groupNameList.size() == contactIdList.size();
    // removeContact stands left of the && so that it still runs after an earlier failure; swapped,
    // the first failure would skip all later pairs. Lists of unequal length are worked through up
    // to the shorter one, but the answer is then false.
    for (int i = 0; i < contactIdList.size() && i < groupNameList.size(); ++i)
        all = removeContact(groupNameList.at(i), contactIdList.at(i), false) && all;
    return all;
}

void KQ_Contact_WContactView::slotContactRecvAddReq(QString serNumber)
{
    // The settings model may be gone before the tree, and the guarded pointer is null then: no
    // sound is played.
    if (m_setting && m_setting->getNewMsgVoice())
        KQ_Model_UISetting::playOnlineSound();
    auto* box = new KQ_Contact_WAddFriendBox(serNumber);
    KQ_Common_NotifyWidgetMgr::getInstance()->present(box);
    // The two-argument form exists for string connections because loadincontact has a default
    // value; removing the default would break this at run time. The default false means an empty
    // group name opens the new-group dialog.
    connect(box, SIGNAL(sigAddContact(XS_ContactData,QString)), this, SLOT(slotAddContact(XS_ContactData,QString)));
}

void KQ_Contact_WContactView::showNetAnomaly(const QString& title, const QString& message, const QString& serviceNum,
                                             ZELQ_ULONG contactId)
{
    auto* box = new KQ_Contact_WPromptBox();
    box->setTitle(title);
    QString name;
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService()) {
        XS_ContactData data;
        // The service number decides when there is one; the id is used only for contacts without
        // it. If neither finds a record, the name stays empty and the notice is shown without it.
        if (!serviceNum.isEmpty())
            service->getContactInfo(serviceNum, data);
        else if (const XS_ContactSP contact = service->getContact(contactId))
            data = contact->getData();
        name = data.name;
    }
    if (!serviceNum.isEmpty())
        box->setServiceNumber(serviceNum);
    box->setMessage(message.arg(name));
    KQ_Common_NotifyWidgetMgr::getInstance()->present(box);
}

void KQ_Contact_WContactView::slotAddContactNetAnomaly(QString serviceNum, ZELQ_ULONG deContactId)
{
    // The %1 is left open here on purpose: showNetAnomaly fills in the name once it has looked it
    // up.
    showNetAnomaly(tr("添加联系人"), tr("网络异常，添加联系人%1失败，请稍后再试！"), serviceNum, deContactId);
}

void KQ_Contact_WContactView::slotDelContactNetAnomaly(QString serviceNum, ZELQ_ULONG deContactId)
{
    showNetAnomaly(tr("删除联系人"), tr("网络异常，删除联系人%1失败，请稍后再试！"), serviceNum, deContactId);
}
