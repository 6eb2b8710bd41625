// The contact tree's menu commands: opening and closing every group, new groups and contacts, the
// file operations, and the group (or selection) commands that start a multi-party chat or call,
// a conference or an e-mail.
#include "kq_contact_wcontactview.h"

#include "immultiparam.h"
#include "kq_common_functions.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_winputgroupname.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_uisetting.h"
#include "xs_im.h"

#include <QItemSelectionModel>

namespace {

// Value codes of the menus.
enum {
    // Unnumbered entries count up from the start of their block: TopOutlook is 6, BlankOutlook 16,
    // SelDelete 26, GroupNew 58. The menus send these numbers, so an entry put in the middle
    // shifts those behind it. The order chat, call, video, data from GroupChat on must also match
    // the media kinds 0 to 3.
    TopCollapse = 0, TopExpand, TopNewGroup, TopNewContact, TopImport, TopExport, TopOutlook,
    BlankCollapse = 10, BlankExpand, BlankNewGroup, BlankNewContact, BlankImport, BlankExport, BlankOutlook,
    SelChat = 20, SelCall, SelVideo, SelData, SelSms, SelMail, SelDelete,
    GatherDelete = 43,
    GroupChat = 50, GroupCall, GroupVideo, GroupData, GroupSms, GroupMail, GroupRename, GroupDelete, GroupNew
};

} // namespace

// Translates the top bar's codes to those of the empty area's menu, so both share one set of
// commands. Other values stop here: 26 does nothing from the top bar, while through
// slotActionTriggered it deletes the selection.
void KQ_Contact_WContactView::slotContactWTopBarMenu(int value)
{
    switch (value) {
    case TopCollapse: runCommand(BlankCollapse); break;
    case TopExpand: runCommand(BlankExpand); break;
    case TopNewGroup: runCommand(BlankNewGroup); break;
    case TopNewContact: runCommand(BlankNewContact); break;
    case TopImport: runCommand(BlankImport); break;
    case TopExport: runCommand(BlankExport); break;
    case TopOutlook: runCommand(BlankOutlook); break;
    default: break;
    }
}

void KQ_Contact_WContactView::slotActionTriggered(int value)
{
    runCommand(value);
}

void KQ_Contact_WContactView::runCommand(int value)
{
    switch (value) {
    case BlankCollapse:
        collapseAll();
        // The status goes out after the tree has changed: 0 for all groups closed, 1 for all open.
        emit sigSetNodeStatus(0);
        break;
    case BlankExpand:
        expandAll();
        emit sigSetNodeStatus(1);
        break;
    case BlankNewGroup:
    case GroupNew:
        slotCreateContactGroup();
        break;
    case BlankNewContact:
        slotCreateContact(XS_ContactData());
        break;
    case BlankImport:
        slotLoadinContact();
        break;
    case BlankExport:
        slotLoadOutContact();
        break;
    case BlankOutlook:
        slotLoadInOutlookContact();
        break;
    case GroupChat:
    case GroupCall:
    case GroupVideo:
    case GroupData: {
        // The group is found through sender(), which is set only while a slot runs on a signal.
        // This works because slotActionTriggered calls runCommand directly; a delayed call would
        // lose the group and end at the check below.
        const QModelIndex group = senderGroupIndex();
        if (!group.isValid())
            break;
        // The code's distance from GroupChat is the media kind: GroupVideo, 52, gives 2.
        startGroupCommand(value - GroupChat, memberRecords(group));
        break;
    }
    case GroupMail:
        // No validity check is needed: an invalid group yields no records, and the mail starts
        // without addresses.
        mailMembers(memberRecords(senderGroupIndex()));
        break;
    case SelChat:
    case SelCall:
        // Chat and call of a selection go to the chat module, whereas video and data below share
        // the conference path of the group commands.
        startSelectionChat(value == SelCall ? 1 : 0);
        break;
    case SelVideo:
    case SelData:
        startGroupCommand(value == SelVideo ? 2 : 3, selectedRecords());
        break;
    case SelMail:
        mailMembers(selectedRecords());
        break;
    case SelDelete:
    case GatherDelete:
        deleteSelection();
        break;
    default:
        // 54 (group SMS), 24 and 40 to 42 have no command.
        break;
    }
}

// Asks for a name and makes the group. The result is empty when the dialog is cancelled, the name
// is empty or the service refuses it, so callers get a name only for a group that exists.
QString KQ_Contact_WContactView::slotCreateContactGroup()
{
    QString proposal;
    KQ_Contact_WCreateNewGroup::getNewGroupName(proposal);
    auto* dialog = new KQ_Contact_WCreateNewGroup(settingBorderWidth(), tr("新建分组"), QString());
    dialog->setText(proposal);
    dialog->setPlaceholderText(tr("请输入分组名"));
    dialog->setMaxLength(KQ_Contact_WCreateNewGroup::NameMaxLength);
    // Typing replaces the proposed name.
    dialog->selectAll();
    dialog->setWindowTitle(tr("新建分组"));
    QString created;
    if (dialog->exec() == 1) {
        const QString name = dialog->groupName();
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        if (!name.isEmpty() && service && service->addGroup(name) == 1) {
            if (const XS_ContactGroupSP group = service->getGroup(name)) {
                // The group's row is announced before the name is returned, so a caller can add
                // contacts to it straight away.
                emit sigCreateGroup(name, group);
                created = name;
            }
        }
    }
    delete dialog;
    return created;
}

QModelIndex KQ_Contact_WContactView::senderGroupIndex() const
{
    auto* row = qobject_cast<KQ_Contact_GroupItemWidget*>(sender());
    if (!row || !model())
        return QModelIndex();
    for (int r = 0; r < model()->rowCount(); ++r) {
        const QModelIndex index = model()->index(r, 0);
        // The sender is matched by widget pointer, not by name, walking the top-level rows until
        // one has it.
        if (groupWidget(index) == row)
            return index;
    }
    return QModelIndex();
}

QList<XS_ContactData> KQ_Contact_WContactView::memberRecords(const QModelIndex& group) const
{
    QList<XS_ContactData> records;
    // An invalid index must be stopped here: as a parent it stands for the root, and the loop
    // would run over the group rows.
    if (!group.isValid() || !model())
        return records;
    for (int r = 0; r < model()->rowCount(group); ++r) {
        const QModelIndex index = model()->index(r, 0, group);
        if (contactItemAt(index))
            records.append(recordAt(index));
    }
    return records;
}

QModelIndexList KQ_Contact_WContactView::selectedContactRows() const
{
    QModelIndexList rows;
    if (!selectionModel())
        return rows;
    QModelIndexList indexes = selectionModel()->selectedRows();
    // The selection model gives no tree order, so the rows are sorted by group and then by row. A
    // group row's parent is invalid and has row -1, which puts it first; the filter below drops
    // it. Group row 2, contact 0 of group 1 and contact 3 of group 0 end as contact 3 of group 0,
    // then contact 0 of group 1.
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.parent().row() != b.parent().row() ? a.parent().row() < b.parent().row() : a.row() < b.row();
    });
    for (const QModelIndex& index : std::as_const(indexes)) {
        if (contactItemAt(index))
            rows.append(index);
    }
    return rows;
}

QList<XS_ContactData> KQ_Contact_WContactView::selectedRecords() const
{
    QList<XS_ContactData> records;
    for (const QModelIndex& index : selectedContactRows())
        records.append(recordAt(index));
    return records;
}

bool KQ_Contact_WContactView::subjectAndMembers(const QList<XS_ContactData>& rows, QString& subject,
                                                QStringList& members) const
{
    // Both results are cleared first, so without the service the callers, which do not read the
    // answer, go on with an empty subject and no members.
    subject.clear();
    members.clear();
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return false;
    XS_ContactData me;
    service->getMyContactData(me);
    subject = me.name;
    for (const XS_ContactData& row : rows) {
        // Custom contacts have no account number and cannot be members: three rows with one of
        // them give two members.
        if (!row.number.isEmpty())
            members.append(row.number);
    }
    return true;
}

void KQ_Contact_WContactView::startGroupCommand(int mediaKind, const QList<XS_ContactData>& rows)
{
    // Has to be set before the chat is made, since slotCreateRst reads it to choose between chat
    // and call.
    m_mediaKind = mediaKind;
    QString subject;
    QStringList members;
    if (mediaKind == 0) {
        auto* dialog = new KQ_Common_WInputGroupName();
        dialog->exec();
        subjectAndMembers(rows, subject, members);
        // The typed name is applied after subjectAndMembers, which overwrites the subject with the
        // user's own name; that name remains when nothing was typed.
        if (!dialog->text().isEmpty())
            subject = dialog->text();
        delete dialog;
    } else {
        subjectAndMembers(rows, subject, members);
    }
    if (mediaKind == 2 || mediaKind == 3) {
        if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
            QMetaObject::invokeMethod(controller.data(), "sigMeetingCall", Qt::QueuedConnection,
                                      Q_ARG(int, mediaKind == 2 ? 2 : 4), Q_ARG(QString, subject),
                                      Q_ARG(QStringList, members));
        return;
    }
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return;
    const XS_ImUnifiedChatSP chat = im->createMultiChat(subject, members);
    if (!chat)
        return;
    // createMultiChat hands the chat back at once, so its result is passed on by a direct call
    // with 0 for success.
    slotCreateRst(0, chat->getChatId());
}

void KQ_Contact_WContactView::slotCreateRst(ZELQ_INT result, QString strGroupId)
{
    if (result != 0 || strGroupId.isEmpty())
        return;
    // The media kind is kept from the last group command, so a result arriving after a conference
    // command opens no chat window.
    if (m_mediaKind != 0 && m_mediaKind != 1)
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_MULTI;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->id = strGroupId;
    if (m_mediaKind == 0) {
        param->mediaRequest = EN_MEDIA_MODE_NONE;
    } else {
        param->mediaRequest = EN_MEDIA_MODE_AUDIO;
        // Only a call also carries the chat's id as its number.
        param->number = strGroupId;
    }
    emit sigShowIM(param);
}

void KQ_Contact_WContactView::startSelectionChat(int mediaKind)
{
    // The records are taken before the dialog opens, so a change of the selection or the list
    // while it is up does not alter who is invited.
    const QList<XS_ContactData> rows = selectedRecords();
    auto* dialog = new KQ_Common_WInputGroupName();
    dialog->exec();
    QString subject;
    QStringList members;
    subjectAndMembers(rows, subject, members);
    if (!dialog->text().isEmpty())
        subject = dialog->text();
    delete dialog;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_MULTI;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = mediaKind == 1 ? EN_MEDIA_MODE_AUDIO : EN_MEDIA_MODE_NONE;
    // No chat exists yet, so the subject and members travel with the request and the id stays
    // unset, unlike in slotCreateRst.
    IMMultiParamSP multi(new IMMultiParam);
    multi->subject = subject;
    multi->members = members;
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        emit controller->sigShowIM(param, multi);
}

void KQ_Contact_WContactView::mailMembers(const QList<XS_ContactData>& rows)
{
    // Without a model or the service the mail client is still opened, with nothing filled in.
    if (!model() || !XS_ContactFactory::getService()) {
        openMailClient(QString(), QString());
        return;
    }
    QStringList addresses;
    for (const XS_ContactData& row : rows) {
        // Contacts without an address are left out; if none has one, the call below gets two empty
        // lists.
        if (!row.email.isEmpty())
            addresses.append(row.email);
    }
    sendMailToLists(addresses, QStringList());
}

void KQ_Contact_WContactView::deleteSelection()
{
    const QModelIndexList rows = selectedContactRows();
    if (rows.isEmpty())
        return;
    QStringList groups;
    QList<ZELQ_ULONG> ids;
    // Names and ids are copied out before the question is asked, because the plain model indexes
    // may no longer hold once the dialog's event loop has run or the first row has gone.
    for (const QModelIndex& row : rows) {
        const XS_ContactSP contact = contactItemAt(row)->contact();
        // The two lists are read as pairs by position, so a missing contact still adds an empty
        // name to keep them in step.
        groups.append(contact ? contact->getGroupName() : QString());
        ids.append(recordAt(row).id);
    }
    auto* ask = new KQ_Common_TipsDialog(settingBorderWidth(), tr("确定删除选中联系人"));
    const int answer = ask->exec();
    delete ask;
    if (answer != 1)
        return;
    // The single deletions run without their own messages, so however many fail, one box tells of
    // it; those that succeeded stay deleted.
    if (!slotDeleteContacts(groups, ids)) {
        auto* tip = new KQ_Common_TipsDialog(settingBorderWidth(), tr("删除联系人失败"));
        tip->hideCancelButton();
        tip->exec();
        delete tip;
    }
}
